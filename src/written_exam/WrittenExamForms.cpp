#include "app/FormCatalog.h"
#include "forms/FormRegistry.h"

void registerWrittenExamForms(FormRegistry&)
{
}
