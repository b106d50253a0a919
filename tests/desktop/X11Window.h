// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <cstdint>

// What the X server and the window manager say about one top-level window, read through the
// test's own Qt connection, and the requests a pager or task bar sends about it.
class X11Window {
public:
    explicit X11Window(const QWidget &window);

    uint32_t id() const { return id_; }

    // The names of the atoms in an ATOM-typed property (_NET_WM_STATE, ...).
    QStringList atoms(const char *property) const;
    // WM_TRANSIENT_FOR; 0 when unset.
    uint32_t transientFor() const;
    // _MOTIF_WM_HINTS' functions field, 0 when unset.
    uint32_t motifFunctions() const;
    // _NET_FRAME_EXTENTS as margins.
    QMargins frameExtents() const;
    // The client area in root coordinates.
    QRect geometry() const;

    // As a pager asks the window manager to maximize or un-maximize a window.
    void requestMaximized(bool maximized) const;

    static constexpr uint32_t motifMinimize = 1u << 3;
    static constexpr uint32_t motifMaximize = 1u << 4;
    static constexpr uint32_t motifClose = 1u << 5;

private:
    uint32_t id_;
};
