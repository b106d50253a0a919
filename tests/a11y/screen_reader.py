# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the program as a screen reader does, over AT-SPI, and works it through AT-SPI actions.

Turns assistive technology on for this session bus, starts the program, and checks the main
window and every window its menu opens: each control and picture that shows has a Russian name
and its proper role, nothing is named in English, the application is named in Russian and has
no windows but its own, the reference document exposes its headings (none unnamed) and names
its picture, at its first opening and again at a later one, the demonstration opens with
"Назад" focused, the slider says what speed it stands for, the context menus of the rules text
and of the document (where it has one) read in Russian only, one object at a time has the
focus (the documents' content counted too) whichever control a screen reader gives it to, and
in the reference window also after a click into the document and with the heading that opens
its answers focused, and none that takes it (nor any heading), shown or hidden, is unnamed,
pressing a menu item is answered at once, and while a modal window shows, pressing main-menu
items opens nothing. Then "Выход" must end the program with status 0 and nothing on stderr.

Usage (on a session bus of its own): screen_reader.py PROGRAM RUN_DIR
"""

import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

MAIN = "Кривые второго порядка"
TITLE = "Кривые второго порядка. Законы физики и математики."

# Roles a user meets and must hear a name for; containers (fillers, panels) may be unnamed.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_BAR,
    pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_LABEL,
    pyatspi.ROLE_TEXT, pyatspi.ROLE_IMAGE, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_FRAME,
    pyatspi.ROLE_DOCUMENT_WEB,
}
CYRILLIC = re.compile("[А-Яа-яЁё]")
# A Latin word of three letters or more; single letters and "Vo", "F1" are notation.
ENGLISH = re.compile("[A-Za-z]{3,}")
SHORTCUT = re.compile(r"\t((Ctrl|Shift|Alt|Meta|F[0-9]+|[A-Z0-9]|Del|Ins)\+?)+$")

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr, flush=True)


def ok(message):
    print("ok: " + message, flush=True)


def children(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield child


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, into_documents=False):
    yield node
    if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB and not into_documents:
        return  # the document's own content is checked apart (it writes formulas in Latin)
    for child in children(node):
        yield from walk(child, into_documents)


def focused_objects(application):
    """What says it has the keyboard focus among what shows, the documents' content too."""
    return [f"{node.getRoleName()} {node.name!r}" for node in walk(application, True)
            if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSED)]


def check_focus_round(application, window):
    """Each control of the window that a screen reader may give the focus (the document
    included) takes it when given it, and then it alone says it has the focus."""
    for node in list(walk(window)):
        states = node.getState()
        if not (showing(node) and states.contains(pyatspi.STATE_FOCUSABLE)
                and states.contains(pyatspi.STATE_ENABLED)):
            continue
        what = f"{node.getRoleName()} {node.name!r}"
        if not node.queryComponent().grabFocus():
            continue  # one it may not (Qt lets a screen reader open a combo box, not focus it)
        try:
            wait_for(f"{what} to have the focus",
                     lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 5)
        except RuntimeError as error:
            fail(f"{window.name}: {error}")
            continue
        focused = focused_objects(application)
        if focused != [what]:
            fail(f"{window.name}: with {what} focused, {len(focused)} objects say they have "
                 f"the focus: {focused}")


def check_focus_and_names(application, window):
    """One object of the program at a time says it has the keyboard focus, and none that can
    take the focus, nor any heading, goes without a name, shown or hidden: a hidden control
    may show later, and a screen reader lists hidden objects too."""
    focused = focused_objects(application)
    for node in walk(application):
        states = node.getState()
        if not node.name.strip() and (states.contains(pyatspi.STATE_FOCUSABLE)
                                      or node.getRole() == pyatspi.ROLE_HEADING):
            parent = node.parent
            fail(f"{window.name}: an unnamed {node.getRoleName()} that "
                 f"{'is a heading' if node.getRole() == pyatspi.ROLE_HEADING else 'takes the focus'}"
                 f", in {parent.getRoleName() if parent else 'nothing'} "
                 f"{parent.name if parent else ''!r}")
    if len(focused) > 1:
        fail(f"{window.name}: {len(focused)} objects say they have the focus: {focused}")


def find(node, role, name=None, shown=True):
    for candidate in walk(node):
        if candidate.getRole() == role and (name is None or candidate.name == name) \
                and (not shown or showing(candidate)):
            return candidate
    return None


def press(node):
    """Does the node's first action; the program answers at once, whatever the action opens
    (a modal window's loop must not hold up the answer)."""
    started = time.monotonic()
    Atspi.set_timeout(1000, 1000)
    try:
        node.queryAction().doAction(0)
    except GLib.Error as error:
        fail(f"pressing {node.getRoleName()} {node.name!r}: {error}")
    finally:
        Atspi.set_timeout(-1, -1)
    if time.monotonic() - started > 1:
        fail(f"pressing {node.getRoleName()} {node.name!r} took "
             f"{time.monotonic() - started:.1f} s")


def wait_for(what, condition, seconds=20):
    """Polls until the condition gives something; a window going away while it is read is
    not there yet."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            result = condition()
        except GLib.Error:
            result = None
        if result:
            return result
        time.sleep(0.1)
    raise RuntimeError("timed out waiting for " + what)


def frames(application, shown=True):
    found = []
    for frame in children(application):
        try:
            if frame.getRole() == pyatspi.ROLE_FRAME and (not shown or showing(frame)):
                found.append(frame)
        except GLib.Error:
            pass  # a window that has just gone
    return found


def frame_named(application, title):
    return next((frame for frame in frames(application) if frame.name == title), None)


def check_names(window):
    """Every control and picture that shows has a Russian name; nothing is named in English."""
    count = 0
    for node in walk(window):
        role = node.getRoleName()
        if ENGLISH.search(node.name) or ENGLISH.search(node.description):
            fail(f"{window.name}: {role} named in English: {node.name!r} {node.description!r}")
        if node.getRole() in NAMED_ROLES and showing(node):
            count += 1
            if not CYRILLIC.search(node.name):
                fail(f"{window.name}: {role} without a Russian name: {node.name!r}")
    return count


def expect(window, role, name):
    node = find(window, role, name)
    if node is None:
        fail(f"{window.name}: no {Atspi.role_get_name(role)} {name!r} showing")
    return node


class FocusWatch:
    """What gains the focus, as a screen reader hears it: a context menu is no child of the
    application's windows, and a screen reader finds it through the item that gets focus."""

    def __init__(self):
        self.sources = []
        self.gains = []
        self.listener = Atspi.EventListener.new(self.heard)
        self.listener.register("object:state-changed:focused")

    def heard(self, event):
        self.sources.append(event.source)
        if event.detail1:
            self.gains.append(event.source)

    def gained(self):
        """What has said it gained the focus so far."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return self.gains

    def menu(self):
        self.gained()
        for source in self.sources:
            try:
                if source.getRole() == pyatspi.ROLE_MENU_ITEM and showing(source):
                    return source.parent
            except GLib.Error:
                pass  # an item of a menu that has just gone
        return None


def check_context_menu(node, what, required):
    """Opens the node's context menu as a user does, with the right button, and goes into it
    with Down: the menu reads in Russian only. Without one, fails where one is required."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    watch = FocusWatch()
    subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                    str(extents.y + min(extents.height // 2, 40)), "click", "3"], check=True)
    time.sleep(1)
    subprocess.run(["xdotool", "key", "Down"], check=True)
    try:
        menu = wait_for(f"{what}'s context menu", watch.menu, 5)
    except RuntimeError:
        if required:
            fail(f"{what}: no context menu opened")
        else:
            ok(f"{what}: no context menu opens")
        return
    finally:
        watch.listener.deregister("object:state-changed:focused")
    # An item's shortcut follows a tab and names the keys as the keyboard labels them.
    texts = [SHORTCUT.sub("", text) for item in walk(menu)
             for text in (item.name, item.description) if text]
    english = [text for text in texts if ENGLISH.search(text)]
    if english or not texts:
        fail(f"{what}'s context menu reads {texts}")
    else:
        ok(f"{what}'s context menu reads in Russian: {texts}")
    subprocess.run(["xdotool", "key", "Escape"], check=True)
    wait_for(f"{what}'s context menu to close", lambda: not showing(menu), 5)


def check_document(application, window, title):
    """The reference document is read out: its title and its headings. Gives the document."""
    def headings():
        document = find(window, pyatspi.ROLE_DOCUMENT_WEB)
        if document is None:
            return None
        found = [node.name for node in pyatspi.utils.findAllDescendants(
            document, lambda node: node.getRole() == pyatspi.ROLE_HEADING and node.name)]
        return (document, found) if len(found) >= 3 else None

    try:
        document, found = wait_for("the document's headings", headings, 40)
    except RuntimeError as error:
        fail(f"{window.name}: {error}")
        return None
    if document.name != title:
        fail(f"document titled {document.name!r}")
    if "Определение" not in found or not all(CYRILLIC.search(name) for name in found):
        fail(f"document headings {found}")
    # A caption the engine reads as a heading of its own has no name, only text inside.
    unnamed = ["".join(part.name for part in walk(heading))[:40]
               for heading in pyatspi.utils.findAllDescendants(
                   document, lambda node: node.getRole() == pyatspi.ROLE_HEADING
                   and not node.name.strip())]
    if unnamed:
        fail(f"the document has {len(unnamed)} unnamed headings: {unnamed}")
    pictures = [node.name for node in pyatspi.utils.findAllDescendants(
        document, lambda node: node.getRole() == pyatspi.ROLE_IMAGE)]
    if not pictures or not all(CYRILLIC.search(name) for name in pictures):
        fail(f"the document's pictures are named {pictures}")
    ok(f"the document is read out: {document.name!r}, headings {found[:4]}..., "
       f"pictures {pictures}")
    return document


def click(node):
    """Clicks the left edge of what a node shows, halfway down."""
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 5),
                    str(extents.y + extents.height // 2), "click", "1"], check=True)


def check_reference_focus(application, window):
    """The focus goes to "Назад", back into the document, to the heading that opens the
    answers and to "Назад" again, and whichever has it alone says so; the engine's word that
    its document gained the focus comes from the document a screen reader finds in the
    window."""
    document = find(window, pyatspi.ROLE_DOCUMENT_WEB)
    back = expect(window, pyatspi.ROLE_PUSH_BUTTON, "Назад")
    answers = None if document is None else next(
        (node for node in walk(document, True)
         if node.name == "Ответы" and node.getState().contains(pyatspi.STATE_FOCUSABLE)), None)
    if document is None or back is None or answers is None:
        fail(f"{window.name}: no document, or no answers in it, to take the focus")
        return
    watch = FocusWatch()
    try:
        # Through its parent, the engine's view: the document may reach beyond what shows.
        for what, target, take_focus in [
                ('"Назад"', back, lambda: back.queryComponent().grabFocus()),
                ("the document", document, lambda: click(document.parent)),
                ("the answers", answers, lambda: answers.queryComponent().grabFocus()),
                ('"Назад" after the answers', back, lambda: back.queryComponent().grabFocus())]:
            take_focus()
            wait_for(f"{what} to have the focus",
                     lambda: target.getState().contains(pyatspi.STATE_FOCUSED), 5)
            focused = focused_objects(application)
            if focused != [f"{target.getRoleName()} {target.name!r}"]:
                fail(f"with {what} focused, {len(focused)} objects say they have the focus: "
                     f"{focused}")
            else:
                ok(f"with {what} focused, it alone says so")
    except RuntimeError as error:
        fail(f"{window.name}: {error}")
    finally:
        watch.listener.deregister("object:state-changed:focused")
    if document not in watch.gained():
        fail(f"the document's gaining the focus came from other objects: "
             f"{[f'{node.getRoleName()} {node.name!r}' for node in watch.gained()]}")


def open_window(application, main, item, title):
    press(find(main, pyatspi.ROLE_MENU_ITEM, item, shown=False))
    return wait_for(f'"{title}"', lambda: frame_named(application, title))


def go_back(application, window):
    title = window.name
    press(expect(window, pyatspi.ROLE_PUSH_BUTTON, "Назад"))
    wait_for(f'"{title}" to close', lambda: frame_named(application, title) is None)


def check_slider(window):
    slider = expect(window, pyatspi.ROLE_SLIDER, "Начальная скорость")
    if slider is None:
        return
    cases = [(1, "7,9 км/с", "окружности"), (75, "11,2 км/с", "эллипсу"),
             (150, "11,2 км/с", "параболе"), (297, "11,2 км/с", "гиперболе")]
    for value, speed, path in cases:
        slider.queryValue().currentValue = value
        described = wait_for(f"the slider's description at {value}",
                             lambda: speed in slider.description and path in slider.description
                             and slider.description, 5)
        ok(f"slider at {value}: {described!r}")


def check_launch(window):
    """Launched through AT-SPI, the satellite flies and its readouts read its numbers."""
    press(expect(window, pyatspi.ROLE_PUSH_BUTTON, "Пуск"))

    def flying():
        for node in walk(window):
            if node.getRole() == pyatspi.ROLE_LABEL and node.name.startswith("Время полёта: ") \
                    and node.name != "Время полёта: 0 с":
                return node.name
        return None
    try:
        ok(f'launched: the readout says {wait_for("the flight time to change", flying, 10)!r}')
    except RuntimeError as error:
        fail(f"{window.name}: {error}")


def check_windows(application, main):
    windows = [
        # menu item, window, what must show in it
        ("Окружность", "Математическая справка",
         [(pyatspi.ROLE_IMAGE, "Чертёж: окружность на координатной сетке, отмеченные на ней "
                               "точки и пунктирные хорды")]),
        ("Движение по окружности", "Демонстрация",
         [(pyatspi.ROLE_IMAGE, "Рисунок: звёздное небо с Землёй в центре"),
          (pyatspi.ROLE_IMAGE, "Полёт спутника")]),
        ("Эксперимент", "Эксперимент",
         [(pyatspi.ROLE_IMAGE, "Полёт спутника"), (pyatspi.ROLE_RADIO_BUTTON, "7,9 км/с"),
          (pyatspi.ROLE_PUSH_BUTTON, "Полетели!!!")]),
        ("Модели превращения", "Модели превращения",
         [(pyatspi.ROLE_IMAGE, "Рисунок: звёздное небо с Землёй"),
          (pyatspi.ROLE_IMAGE, "Полёт спутника"), (pyatspi.ROLE_LABEL, "16,7 км/с")]),
        ("Запуск спутника", "Запуск спутника",
         [(pyatspi.ROLE_IMAGE, "Рисунок: траектория спутника вокруг Земли"),
          (pyatspi.ROLE_PUSH_BUTTON, "Пуск"), (pyatspi.ROLE_LABEL, "Время полёта: 0 с"),
          (pyatspi.ROLE_COMBO_BOX, "Скорость времени")]),
        # Again, on the page the first opening left.
        ("Эллипс", "Математическая справка",
         [(pyatspi.ROLE_IMAGE, "Чертёж: эллипс с осями, полуосями a и b, фокусами F1 и F2 и "
                               "точкой M; сумма расстояний от M до фокусов равна 2a")]),
        ("Правила пользования", "Правила пользования",
         [(pyatspi.ROLE_TEXT, "Правила пользования")]),
    ]
    rounded = set()  # the windows whose controls have been given the focus in turn
    for item, title, expected in windows:
        window = open_window(application, main, item, title)
        if title == "Математическая справка":
            document = check_document(application, window, item)
            # The engine's menu and its way with the focus are the same for every document.
            if document is not None and item == "Окружность":
                check_context_menu(document, "the document", required=False)
                check_reference_focus(application, window)
        if title == "Правила пользования":
            text = expect(window, pyatspi.ROLE_TEXT, "Правила пользования")
            if text is not None:
                check_context_menu(text, "the rules text", required=True)
        for role, name in expected:
            expect(window, role, name)
        if title == "Демонстрация":
            back = expect(window, pyatspi.ROLE_PUSH_BUTTON, "Назад")
            try:
                wait_for("focus", lambda: back.getState().contains(pyatspi.STATE_FOCUSED), 5)
            except (RuntimeError, AttributeError):
                fail('the demonstration does not open with focus on "Назад"')
        if title == "Модели превращения":
            check_slider(window)
        if title == "Запуск спутника":
            check_launch(window)
        if title not in rounded:
            check_focus_round(application, window)
            rounded.add(title)
        check_focus_and_names(application, window)
        ok(f'"{title}": {check_names(window)} named controls and pictures')
        go_back(application, window)
    # The browser's view leaves hidden windows behind; none may reach assistive technology.
    strays = [frame.name for frame in frames(application, shown=False)
              if frame.name not in (MAIN, "Правила пользования")]
    if strays:
        fail(f"windows that are not the program's: {strays}")


def check_modality(application, main):
    """While a modal window shows, main-menu items pressed through AT-SPI open nothing."""
    window = open_window(application, main, "Эксперимент", "Эксперимент")
    for item in ("Модели превращения", "Правила пользования", "Окружность",
                 "Движение по окружности"):
        press(find(main, pyatspi.ROLE_MENU_ITEM, item, shown=False))
        time.sleep(1.5)
        shown = sorted(frame.name for frame in frames(application))
        if shown != sorted([MAIN, "Эксперимент"]):
            fail(f'"{item}" pressed under the modal "Эксперимент" opened a window: {shown}')
            return
    ok("main-menu items pressed under a modal window open nothing")
    go_back(application, window)


def main():
    program, run_dir = sys.argv[1:3]
    # As a screen reader does when it starts: assistive technology on for the session.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)
    errors_path = os.path.join(run_dir, "..", "program.err")
    with open(errors_path, "w") as errors:
        process = subprocess.Popen([program], cwd=run_dir, stderr=errors)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        application = wait_for("the program on the accessibility bus", lambda: next(
            (node for node in children(desktop) if node.get_process_id() == process.pid), None))
        main_window = wait_for("the main window", lambda: frame_named(application, MAIN))
        if application.name != TITLE:
            fail(f"the application is named {application.name!r}")
        for role, name in [(pyatspi.ROLE_IMAGE, "Рисунок: цветные гиперболические траектории "
                                                "вокруг Земли с осями координат на звёздном небе"),
                           (pyatspi.ROLE_PUSH_BUTTON, "Выход"), (pyatspi.ROLE_MENU_BAR, "Главное меню")]:
            expect(main_window, role, name)
        check_focus_and_names(application, main_window)
        ok(f"main window: {check_names(main_window)} named controls and pictures, "
           f"application named {application.name!r}")

        check_windows(application, main_window)
        check_modality(application, main_window)

        press(expect(main_window, pyatspi.ROLE_PUSH_BUTTON, "Выход"))
        status = process.wait(timeout=20)
        if status != 0:
            fail(f"the program ended with status {status}")
    except RuntimeError as error:
        fail(str(error))
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()

    with open(errors_path) as errors:
        printed = [line for line in errors.read().splitlines()
                   # Only as root, where the engine cannot start its sandbox (and says so).
                   if not (os.geteuid() == 0 and line == "Sandboxing disabled by user.")]
    if printed:
        fail("the program printed on stderr: " + " | ".join(printed))
    else:
        ok("nothing on stderr")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
