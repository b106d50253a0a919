// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTemporaryDir>

#include <optional>

namespace curves {

// The folder for the files a desktop session keeps in XDG_RUNTIME_DIR, made when the session
// names none: Qt would otherwise make "runtime-<user>" in the temporary folder, or, when that
// folder is missing, wherever its name points, and leave it there. This one is private, made in
// the temporary folder when that exists and otherwise in /tmp, and removed with this object;
// make it before the application object and let it outlive it.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();

private:
    std::optional<QTemporaryDir> folder_;
};

} // namespace curves
