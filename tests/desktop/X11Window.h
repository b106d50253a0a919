// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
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
    // _MOTIF_WM_HINTS' functions and decorations fields, 0 when unset.
    uint32_t motifFunctions() const;
    uint32_t motifDecorations() const;
    // WM_NAME's type and bytes.
    QString nameType() const;
    QByteArray name() const;
    // WM_STATE's state: 1 normal, 3 iconic, 0 when unset (withdrawn).
    uint32_t wmState() const;
    // Whether the window and all its ancestors are mapped.
    bool viewable() const;
    // Whether the window manager stacks it above `other` (_NET_CLIENT_LIST_STACKING).
    bool above(const X11Window &other) const;
    // _NET_FRAME_EXTENTS as margins.
    QMargins frameExtents() const;
    // The client area in root coordinates.
    QRect geometry() const;

    // As a pager asks the window manager to maximize or un-maximize a window, to minimize it,
    // and to activate it (which restores a minimized one).
    void requestMaximized(bool maximized) const;
    void requestMinimized() const;
    void requestActive() const;

    static constexpr uint32_t motifMinimize = 1u << 3;
    static constexpr uint32_t motifMaximize = 1u << 4;
    static constexpr uint32_t motifClose = 1u << 5;
    static constexpr uint32_t motifBorder = 1u << 1;
    static constexpr uint32_t motifResizeHandle = 1u << 2;
    static constexpr uint32_t motifTitle = 1u << 3;
    static constexpr uint32_t motifMenu = 1u << 4;
    static constexpr uint32_t motifMinimizeButton = 1u << 5;
    static constexpr uint32_t motifMaximizeButton = 1u << 6;

private:
    void sendToRoot(const char *type, uint32_t first, uint32_t second = 0, uint32_t third = 0,
                    uint32_t fourth = 0) const;

    uint32_t id_;
};
