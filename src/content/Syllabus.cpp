/*
 * Reads the one text of the syllabus bank, refusing any other key, and serves it as a record of
 * the content library.
 */
#include "content/Syllabus.h"

#include "content/ContentLibrary.h"
#include "content/TomlReader.h"

const Syllabus& Syllabus::of(ContentLibrary& library)
{
    return library.record<Syllabus>(RelativePath, &Syllabus::load);
}

Syllabus Syllabus::load(const QString& path)
{
    const TomlReader reader(path);
    Syllabus syllabus;
    syllabus.m_text = reader.text(reader.root(), "text");
    reader.refuseUnknownKeys();
    return syllabus;
}
