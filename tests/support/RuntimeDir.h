#pragma once
// A fresh runtime directory of the owner's only, made the one this process and
// the programs it starts use, so that a test's single-instance guard keeps away
// from a real session's; null if it cannot be made.
#include <QFile>
#include <QTemporaryDir>
#include <memory>

inline std::unique_ptr<QTemporaryDir> UsePrivateRuntimeDir() {
    auto dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid() ||
        !QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir->path()));
    return dir;
}
