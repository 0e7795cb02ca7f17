#include "shell/FormCatalog.h"

void registerAllForms(FormRegistry& registry)
{
    registerAppForms(registry);
    registerWrittenExamForms(registry);
    registerMachineExamForms(registry);
    registerStudyForms(registry);
    registerQuizForms(registry);
}
