// A blank runner of a test's own: a shell script in a folder of the test, which keeps each request it reads
// (request.XXXXXX, named in $r) and the process ids it records in "pids", then does what its body says.
#pragma once

#include "platform/ProgramRunner.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

class ScriptRunner {
public:
    explicit ScriptRunner(const QString& body)
    {
        QFile script(path());
        script.open(QIODevice::WriteOnly);
        script.write(
            QStringLiteral("#!/bin/sh\ncd '%1'\nr=$(mktemp -p . request.XXXXXX)\ncat >$r\necho $$ >>pids\n%2\n")
                .arg(folder.path(), body)
                .toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // The real runner, once the file "go" is there (release()).
    static ScriptRunner held()
    {
        return ScriptRunner(QStringLiteral("while [ ! -e go ]; do sleep 0.02; done\nexec '%1' <$r")
                                .arg(platform::ProgramRunner::installedPath()));
    }
    void release() const { QFile(file(QStringLiteral("go"))).open(QIODevice::WriteOnly); }

    QString path() const { return folder.filePath(QStringLiteral("runner")); }
    QString file(const QString& name) const { return folder.filePath(name); }
    QStringList requests() const { return QDir(folder.path()).entryList({QStringLiteral("request.*")}, QDir::Files); }
    // The scratch folders that the requests named (a start killed before it had read its request names none).
    QStringList scratches() const
    {
        QStringList folders;
        for (const QString& name : requests()) {
            QFile request(file(name));
            request.open(QIODevice::ReadOnly);
            const QString scratch = QJsonDocument::fromJson(request.readAll())[QStringLiteral("scratch")].toString();
            if (!scratch.isEmpty())
                folders << scratch;
        }
        return folders;
    }
    // The process ids that the script recorded.
    QList<pid_t> pids() const
    {
        QFile recorded(file(QStringLiteral("pids")));
        QList<pid_t> pids;
        if (!recorded.open(QIODevice::ReadOnly))
            return pids;
        for (const QByteArray& line : recorded.readAll().split('\n')) {
            if (!line.trimmed().isEmpty())
                pids << pid_t(line.trimmed().toInt());
        }
        return pids;
    }
    // Whether a process that the script recorded is still running (a zombie has ended).
    bool anyAlive() const
    {
        for (const pid_t pid : pids()) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z "))
                return true;
        }
        return false;
    }

    QTemporaryDir folder;
};
