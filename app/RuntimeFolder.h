// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

#include <optional>

namespace curves {

// The folder for the files a desktop session keeps in XDG_RUNTIME_DIR, made when the session
// names none: Qt would otherwise make "runtime-<user>" in the temporary folder, or, when that
// folder is missing, wherever its name points, and leave it there. This one is private, made in
// the temporary folder when that exists and otherwise in /tmp. It is removed with this object
// and on the ways out that run no destructor: exit(), which Qt calls when the connection to
// the X server is lost, and quick_exit(), with which the program ends when it cannot wait.
// Make it before the application object and let it outlive it; make one at most in a run.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder &) = delete;
    PrivateRuntimeFolder &operator=(const PrivateRuntimeFolder &) = delete;

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace curves
