#!/usr/bin/env python3
"""Reads the running calculator as a screen reader does, through AT-SPI.

Usage: accessibility_end_to_end.py PID MAIN_WINDOW_ID REFERENCE_DIR

PID is the program's process, MAIN_WINDOW_ID its main window's X window id (for giving it
the keyboard; there is no window manager), REFERENCE_DIR the folder of
reference_schedule.py. The program shows its first loan (100000 at 6 % over 60 months).

It walks both windows' accessible trees and fails on
  - a showing control that takes the keyboard and has no name, or whose label (the
    labelled-by relation) says something else than its name, or whose name another
    showing control has too, or whose description only repeats its name;
  - Tab not reaching the controls in the order they are laid out;
  - a schedule table that exposes no cells, or cells, column headers or row counts that
    differ from the schedule worked out here with reference_schedule.py, monthly and
    yearly (the switch is made through the radio button's accessible action);
  - Ctrl+C in the table not copying the rows selected through the accessible table;
  - a chart without a description of what it shows;
  - Ctrl+PageDown not turning the schedule window's pages from a field and from the
    plan's list of prepayments, or the Costs page's fields without their names;
  - Ctrl+E not opening the export's save dialog, or Escape in it not giving the keyboard
    back to the control that had it.
It prints the figures: controls found and named, Tab stops, cells read.
"""
import calendar
import datetime
import os
import subprocess
import sys
import time
from fractions import Fraction

# This script reads the clipboard through GTK: it is no program to read itself.
os.environ["NO_AT_BRIDGE"] = "1"

import gi  # noqa: E402

gi.require_version("Gdk", "3.0")
gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402
import pyatspi  # noqa: E402

MAIN_TITLE = "Ostrel Mortgage Loan Calculator"
COMPARE_TITLE = "Compare Loans"
SCHEDULE_TITLE = "Amortization Schedule"
CHART_NAME = "Chart of the balance and of each year's principal and interest"
INPUT_PAGES = "Extra payments, plan and costs"
RESULT_PAGES = "Summary, chart and table"
COSTS_FIELDS = ["Points (% of loan)", "Fees paid at closing", "Fees added to the loan",
                "Other closing costs", "Home price", "Down payment", "Property tax a year",
                "Home insurance a year", "Association dues a month",
                "Mortgage insurance (% a year)"]

failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message, file=sys.stderr)


def step(message):
    print("-- " + message, flush=True)


def wait_for(what, probe, seconds=15.0):
    """Calls probe every 50 ms until it returns something true; returns that, or None."""
    deadline = time.monotonic() + seconds
    error = None
    while True:
        try:
            found = probe()
        except Exception as e:  # the tree changes under us while windows open and close
            found, error = None, e
        if found or time.monotonic() > deadline:
            if not found:
                fail("timed out waiting for " + what + (" (%r)" % error if error else ""))
            return found
        time.sleep(0.05)


def key(*keys, window=None):
    """Presses keys with xdotool, after giving the window the keyboard when one is named."""
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=10)
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=10)


def x_window(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         capture_output=True, text=True, timeout=10).stdout.split()
    return out[0] if out else None


# ---- the accessible tree ------------------------------------------------------------------


def children(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield child


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app.get_process_id() == pid:
            return app
    return None


def find_frame(app, title):
    for frame in children(app):
        if frame.getRole() == pyatspi.ROLE_FRAME and frame.name == title:
            return frame
    return None


def walk(obj):
    """Every object below obj, depth first; a table's cells are read through its table
    interface instead."""
    for child in children(obj):
        yield child
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE):
            yield from walk(child)


def labels_of(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def is_control(obj):
    s = obj.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_FOCUSABLE)


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name)


def check_names(frame, window):
    """Fails on unnamed controls and on labels that say something else; returns the
    controls and the number named."""
    controls = [obj for obj in walk(frame) if is_control(obj)]
    named = 0
    seen = {}
    for obj in controls:
        name = (obj.name or "").strip()
        if not name:
            fail("%s: a %s that takes the keyboard has no name" % (window, obj.getRoleName()))
            continue
        named += 1
        labels = labels_of(obj)
        # A figure is named by its label and itself: "Monthly payment 1,933.28".
        if labels and labels[0] != name and not name.startswith(labels[0] + " "):
            fail("%s: %s is labelled %r" % (window, describe(obj), labels[0]))
        if (obj.description or "").strip() == name:
            fail("%s: %s has its name as its description" % (window, describe(obj)))
        # A combo box's own button is read as part of the combo box, and a scroll pane as
        # the table or pane it scrolls, by the same name.
        if obj.getRole() == pyatspi.ROLE_SCROLL_PANE or (
                obj.parent is not None and obj.parent.getRole() == pyatspi.ROLE_COMBO_BOX):
            continue
        if name in seen:
            fail("%s: %s and %s have the same name" % (window, describe(seen[name]),
                                                        describe(obj)))
        seen[name] = obj
    return controls, named


class FocusTracker:
    """Follows what has the keyboard from the focus events a screen reader listens to (a
    combo box, whose inner button takes the keyboard, has the focus in those events only,
    not in its state)."""

    def __init__(self):
        self.current = None
        self.count = 0
        pyatspi.Registry.registerEventListener(self._on_focus, "object:state-changed:focused")

    def _on_focus(self, event):
        if event.detail1:
            self.current = event.source
            self.count += 1

    def after(self, action, what, seconds=5.0):
        """Does the action, then waits for the next focus event; returns its object."""
        before = self.count
        action()
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while self.count == before and time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)
        if self.count == before:
            fail("no focus event after " + what)
            return None
        # Let a burst of events (a window's focus, then its control's) settle.
        time.sleep(0.1)
        while context.iteration(False):
            pass
        return self.current


def group_of(obj):
    """The names of the radio group the object is a member of (empty for others)."""
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_MEMBER_OF:
            return {relation.getTarget(i).name for i in range(relation.getNTargets())}
    return set()


def path_of(obj):
    """Where the object is in its tree: the child indices from the application down."""
    path = []
    while obj is not None and obj.getRole() != pyatspi.ROLE_APPLICATION:
        path.append(obj.getIndexInParent())
        obj = obj.parent
    return tuple(reversed(path))


def presented(obj):
    """The object that has the keyboard as the user meets it: GTK 3 gives the keyboard to
    a combo box's inner button, which is part of the combo box."""
    ancestor = obj.parent
    while ancestor is not None and ancestor.getRole() != pyatspi.ROLE_APPLICATION:
        if ancestor.getRole() == pyatspi.ROLE_COMBO_BOX:
            # The button itself must be named too, for whoever reads it on its own.
            if not (obj.name or "").strip():
                fail("the button inside the combo box %r has no name" % ancestor.name)
            return ancestor
        ancestor = ancestor.parent
    return obj


def tab_stops(tracker, window_id, window):
    """Presses Tab until the focus comes back to where it started; returns the names of
    the objects that had the keyboard, in order."""
    first = tracker.after(lambda: key("Tab", window=window_id), "Tab in the " + window)
    if first is None:
        return []
    first = presented(first)
    if not (first.name or "").strip():
        fail("%s: Tab stops at a %s without a name" % (window, first.getRoleName()))
    stops = [(path_of(first), first.name)]
    for _ in range(40):
        now = tracker.after(lambda: key("Tab"), "Tab in the %s after %r" % (window, stops[-1][1]))
        if now is None:
            break
        now = presented(now)
        if path_of(now) == stops[0][0]:
            return [name for _, name in stops]
        if not (now.name or "").strip():
            fail("%s: Tab stops at a %s without a name (at %s; its parent: %s)"
                 % (window, now.getRoleName(), path_of(now), describe(now.parent)))
        stops.append((path_of(now), now.name))
    fail("%s: Tab never came back to %r: %s" % (window, stops[0][1],
                                                   [name for _, name in stops]))
    return [name for _, name in stops]


def check_tab_order(tracker, window_id, window, expected, controls):
    stops = tab_stops(tracker, window_id, window)
    # The cycle may start anywhere: rotate it to the first expected stop.
    if expected[0] in stops:
        start = stops.index(expected[0])
        stops = stops[start:] + stops[:start]
    if stops != expected:
        fail("%s: Tab goes %s, expected %s" % (window, stops, expected))
    # Every control takes the keyboard by Tab, itself, through what it contains, or (a
    # radio button) through the group it is in, whose other buttons the arrow keys reach.
    reached = set(stops)
    for obj in controls:
        inside = {obj.name} | {child.name for child in walk(obj)}
        if not (inside & reached or group_of(obj) & reached):
            fail("%s: Tab never reaches %s" % (window, describe(obj)))
    return stops


# ---- the schedule, worked out here ------------------------------------------------------


def round_half_away(x):
    magnitude = int(abs(x) + Fraction(1, 2))
    return magnitude if x >= 0 else -magnitude


def cents_text(c):
    """As the windows write amounts: commas between groups of three digits (Python's own
    grouping of the format mini-language)."""
    sign = "-" if c < 0 else ""
    return "%s%s.%02d" % (sign, "{:,}".format(abs(c) // 100), abs(c) % 100)


def expected_schedule(reference_dir):
    sys.path.insert(0, reference_dir)
    import reference_schedule

    principal, rate, months = 10000000, Fraction(6, 100), 60
    r = rate / 12
    payment = round_half_away(principal * r / (1 - (1 + r) ** -months))
    rows = reference_schedule.schedule(principal, "0.06", payment, months)
    # Dated from the window's default first payment, as the C locale writes a short date.
    dates = [payment_date(i).strftime("%m/%d/%Y") for i in range(len(rows))]
    monthly = [[str(row[0]), dates[i]] + [cents_text(v) for v in row[1:]]
               for i, row in enumerate(rows)]
    yearly = []
    for year, start in enumerate(range(0, len(rows), 12), 1):
        part = rows[start:start + 12]
        sums = [sum(row[i] for row in part) for i in (1, 2, 3, 4)]
        last = dates[min(start + 12, len(rows)) - 1]
        yearly.append([str(year), last] +
                      [cents_text(v) for v in sums + [part[-1][5], part[-1][6]]])
    # The interest paid in each calendar year from the first payment's, as the chart counts
    # it: the payments grouped by their dates' years.
    by_year = {}
    for i, row in enumerate(rows):
        by_year[payment_date(i).year] = by_year.get(payment_date(i).year, 0) + row[3]
    calendar_interest = [cents_text(by_year[year]) for year in sorted(by_year)]
    return monthly, yearly, calendar_interest


def payment_date(index):
    """The date of payment index + 1: the first payment's day (the 1st) in later months."""
    month = _first.month - 1 + index
    return datetime.date(_first.year + month // 12, month % 12 + 1, 1)


# ---- the schedule window ----------------------------------------------------------------


# The window's default first payment is the first day of the month after the program's
# today (OSTREL_TODAY, which the script that starts the program sets); the 60th payment
# falls 59 months later.
_today = datetime.date.fromisoformat(os.environ["OSTREL_TODAY"])
_first = datetime.date(_today.year + (_today.month == 12), _today.month % 12 + 1, 1)
FIRST_YEAR = _first.year
_last_month = _first.month - 1 + 59
PAYOFF_MONTH = "%s %d" % (calendar.month_name[_last_month % 12 + 1],
                          _first.year + _last_month // 12)
# The summary's figures as Tab reaches them, each read with its name
# (reference_schedule.py 10000000 0.06 193328 60).
SUMMARY_FIGURES = ["Loan amount 100,000.00", "Annual interest rate 6 %",
                   "Monthly payment 1,933.28", "Number of payments 60",
                   "Paid off after 5 years 0 months", "Paid off in " + PAYOFF_MONTH,
                   "Total paid 115,996.84", "Total interest 15,996.84"]


def find_role(frame, role):
    return next((obj for obj in walk(frame) if obj.getRole() == role), None)


def read_table(table, expected, title0, label):
    """Compares the headers, the row count and the cells of the first and last rows;
    returns the number of cells read."""
    t = table.queryTable()
    if t.nRows == 0 or t.nColumns == 0:
        fail("%s: the table exposes no cells (%d rows, %d columns)" % (label, t.nRows, t.nColumns))
        return 0
    if t.nRows != len(expected):
        fail("%s: the table has %d rows, the schedule %d" % (label, t.nRows, len(expected)))
    titles = ["Payment", "Principal", "Interest", "Extra", "Total Interest", "Balance"]
    title0 = [title0, "Date" if title0 == "Month" else "Last payment"]
    headers = [t.getColumnHeader(c).name if t.getColumnHeader(c) else None
               for c in range(t.nColumns)]
    if headers != title0 + titles:
        fail("%s: column headers %s" % (label, headers))
    cells = 0
    for row in (0, len(expected) - 1):
        if row >= t.nRows:
            continue
        got = []
        for column in range(t.nColumns):
            cell = t.getAccessibleAt(row, column)
            got.append(cell.name if cell is not None else None)
            cells += 1
        if got != expected[row]:
            fail("%s: row %d reads %s, the schedule has %s" % (label, row + 1, got, expected[row]))
    return cells


def clipboard_text():
    return Gtk.Clipboard.get(Gdk.SELECTION_CLIPBOARD).wait_for_text()


def check_copy(table, schedule_id, monthly):
    """Selects months 1 and 3 through the accessible table, presses Ctrl+C in the table
    and reads the clipboard."""
    table.queryComponent().grabFocus()
    t = table.queryTable()
    for row in list(t.getSelectedRows()):
        t.removeRowSelection(row)
    t.addRowSelection(0)
    t.addRowSelection(2)
    key("ctrl+c", window=schedule_id)
    header = "Month\tDate\tPayment\tPrincipal\tInterest\tExtra\tTotal Interest\tBalance\n"
    expected = header + "".join("\t".join(monthly[i]) + "\n" for i in (0, 2))
    got = wait_for("the copied rows on the clipboard",
                   lambda: (lambda text: text if text == expected else None)(clipboard_text()),
                   seconds=5)
    if got is None:
        fail("Ctrl+C put %r on the clipboard, expected %r" % (clipboard_text(), expected))


def selected_page(frame, notebook):
    """The name of the notebook's page tab that is selected, or None."""
    book = next((o for o in walk(frame) if o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST
                 and o.name == notebook), None)
    if book is None:
        return None
    for tab in children(book):
        if tab.getState().contains(pyatspi.STATE_SELECTED):
            return tab.name
    return None


def turn_to(frame, notebook, page):
    """Selects the page through the notebook's accessible selection."""
    book = next((o for o in walk(frame) if o.getRole() == pyatspi.ROLE_PAGE_TAB_LIST
                 and o.name == notebook), None)
    if book is None:
        fail("no pages named %r" % notebook)
        return
    for index, tab in enumerate(children(book)):
        if tab.name == page:
            book.querySelection().selectChild(index)
            wait_for("the page %r" % page, lambda: selected_page(frame, notebook) == page, 5)
            return
    fail("%r has no page %r" % (notebook, page))


def find_named(frame, role, name):
    return next((o for o in walk(frame) if o.getRole() == role and o.name == name), None)


def check_pages_by_keyboard(tracker, schedule, schedule_id):
    """Ctrl+PageDown from the first field turns to the Plan, whose first control (the
    payment frequency) has the keyboard; from its list of prepayments to the Costs, whose fields are checked by name;
    returns the Costs page's controls."""
    field = find_named(schedule, pyatspi.ROLE_TEXT, "Extra each month")
    if field is None:
        fail("no field named 'Extra each month'")
        return []
    field.queryComponent().grabFocus()
    now = tracker.after(lambda: key("ctrl+Next", window=schedule_id), "Ctrl+PageDown")
    if selected_page(schedule, INPUT_PAGES) != "Plan":
        fail("Ctrl+PageDown in 'Extra each month' shows %r, not the Plan"
             % selected_page(schedule, INPUT_PAGES))
    if now is None or now.name != "Payment frequency":
        fail("after Ctrl+PageDown the keyboard is on %s, not the Plan page's first control "
             "(Payment frequency)" % (describe(now) if now is not None else None))
    step("the Plan page's controls")
    controls, _ = check_names(schedule, "schedule window, Plan page")
    prepayments = next((obj for obj in controls if obj.name == "Prepayments"), None)
    if prepayments is None:
        fail("the Plan page has no list named 'Prepayments'")
    else:
        now = tracker.after(lambda: prepayments.queryComponent().grabFocus(), "the list")
        if now is None or now.name != "Prepayments":
            fail("the list of prepayments does not take the keyboard (it is on %s)"
                 % (describe(now) if now is not None else None))
    key("ctrl+Next", window=schedule_id)
    wait_for("the Costs page", lambda: selected_page(schedule, INPUT_PAGES) == "Costs", 5)
    step("the Costs page's controls")
    controls, _ = check_names(schedule, "schedule window, Costs page")
    for name in COSTS_FIELDS:
        if not any(obj.name == name for obj in controls):
            fail("the Costs page has no field named %r" % name)
    # Its figures are read with their names: without costs the APR is the note rate.
    if not any(obj.name == "APR (US, Regulation Z) 6.000 %" for obj in controls):
        fail("the Costs page's APR is not read as 'APR (US, Regulation Z) 6.000 %'")
    key("ctrl+Prior", "ctrl+Prior", window=schedule_id)
    wait_for("the first page again",
             lambda: selected_page(schedule, INPUT_PAGES) == "Extra payments", 5)
    return controls


def check_export_gives_focus_back(tracker, app, schedule, schedule_id):
    """Ctrl+E opens the export's save dialog; Escape closes it and the field that had the
    keyboard has it again."""
    field = find_named(schedule, pyatspi.ROLE_TEXT, "One-off extra payment")
    if field is None:
        fail("no field named 'One-off extra payment'")
        return
    field.queryComponent().grabFocus()
    key("ctrl+e", window=schedule_id)
    dialog_id = wait_for("the export's save dialog", lambda: x_window("Export Schedule as CSV"))
    if dialog_id is None:
        return
    now = tracker.after(lambda: key("Escape", window=dialog_id), "Escape in the save dialog")
    wait_for("the save dialog to close", lambda: x_window("Export Schedule as CSV") is None)
    if now is None or now.name != "One-off extra payment":
        fail("after the save dialog the keyboard is on %s, not 'One-off extra payment'"
             % (describe(now) if now is not None else None))


def click(frame, role, name):
    obj = next((o for o in walk(frame) if o.getRole() == role and o.name == name), None)
    if obj is None:
        fail("no %s named %r" % (role, name))
        return
    obj.queryAction().doAction(0)


def check_comparison_row_headers(app, schedule):
    """Pins the schedule window's loan for comparison and reads the comparison's table as a
    screen reader does: the cells of its first column are row headers (the figures' names),
    the loan's values ordinary cells. Closes the comparison. The row headers' names."""
    click(schedule, pyatspi.ROLE_PUSH_BUTTON, "Pin for Comparison")
    compare = wait_for("the comparison", lambda: find_frame(app, COMPARE_TITLE))
    compare_id = wait_for("the comparison on screen", lambda: x_window(COMPARE_TITLE))
    if compare is None or compare_id is None:
        return []
    table = find_role(compare, pyatspi.ROLE_TABLE)
    wait_for("the comparison's rows",
             lambda: table is not None and table.queryTable().nRows >= 9, 5)
    names = []
    if table is None:
        fail("the comparison has no table")
    else:
        t = table.queryTable()
        for row in range(t.nRows):
            header, value = t.getAccessibleAt(row, 0), t.getAccessibleAt(row, 1)
            if header.getRole() != pyatspi.ROLE_ROW_HEADER:
                fail("comparison row %d: %r is a %s, not a row header"
                     % (row, header.name, header.getRoleName()))
            if value.getRole() == pyatspi.ROLE_ROW_HEADER:
                fail("comparison row %d: the loan's value is a row header" % row)
            names.append(header.name)
        if "Monthly payment" not in names:
            fail("the comparison's row headers lack Monthly payment: %r" % names)
    key("Escape", window=compare_id)
    wait_for("the comparison to close", lambda: find_frame(app, COMPARE_TITLE) is None)
    return names


def main():
    pid, main_id, reference_dir = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    monthly, yearly, calendar_interest = expected_schedule(reference_dir)

    app = wait_for("the program on the accessibility bus", lambda: find_application(pid), 30)
    if app is None:
        return 1
    main_frame = wait_for("the main window", lambda: find_frame(app, MAIN_TITLE))
    if main_frame is None:
        return 1

    step("the main window's controls")
    main_controls, main_named = check_names(main_frame, "main window")
    step("Tab through the main window")
    tracker = FocusTracker()
    main_stops = check_tab_order(
        tracker, main_id, "main window",
        ["Case", "Loan Amount", "Annual Interest Rate", "Months", "Years", "Calculate", "Help",
         "Results"], main_controls)

    step("Ctrl+T opens the schedule window")
    key("ctrl+t", window=main_id)
    schedule = wait_for("the schedule window", lambda: find_frame(app, SCHEDULE_TITLE))
    schedule_id = wait_for("the schedule window on screen", lambda: x_window(SCHEDULE_TITLE))
    if schedule is None or schedule_id is None:
        return 1
    step("the schedule window's controls")
    schedule_controls, schedule_named = check_names(schedule, "schedule window")
    step("Tab through the schedule window")
    schedule_stops = check_tab_order(
        tracker, schedule_id, "schedule window",
        ["First payment", "Extra payments", "Extra each month", "One-off extra payment",
         "in month", "Summary and chart"] + SUMMARY_FIGURES + [CHART_NAME, "Export CSV...",
         "Print...",
         "Print Preview...", "Pin for Comparison", "Close"],
        schedule_controls)
    step("Ctrl+PageDown through the pages")
    costs_controls = check_pages_by_keyboard(tracker, schedule, schedule_id)
    step("Ctrl+E and the focus after the save dialog")
    check_export_gives_focus_back(tracker, app, schedule, schedule_id)
    turn_to(schedule, RESULT_PAGES, "Table")
    step("the Table page's controls")
    check_names(schedule, "schedule window, Table page")

    step("the chart and the table")
    chart = find_role(schedule, pyatspi.ROLE_CHART)
    interest = calendar_interest
    total = monthly[-1][6]
    expected_description = (
        "Balance falls from 100,000.00 to 0.00 over 5 years, paid off in %s. Interest paid "
        "each year from %d: " % (PAYOFF_MONTH, FIRST_YEAR)
        + ", ".join(interest) + "; " + total + " in all.")
    description = chart.description if chart is not None else None
    if chart is None:
        fail("the schedule window has no chart")
    elif description != expected_description:
        fail("the chart is described as %r, expected %r" % (chart.description,
                                                            expected_description))

    cells = 0
    table = next((obj for obj in walk(schedule) if obj.getRole() == pyatspi.ROLE_TABLE
                  and (obj.name or "").startswith("Schedule by")), None)
    if table is None:
        fail("the schedule window has no table")
    else:
        cells += read_table(table, monthly, "Month", "monthly rows")
        check_copy(table, schedule_id, monthly)
        click(schedule, pyatspi.ROLE_RADIO_BUTTON, "Yearly rows")
        wait_for("the yearly rows", lambda: table.queryTable().nRows == len(yearly), 5)
        cells += read_table(table, yearly, "Year", "yearly rows")
        click(schedule, pyatspi.ROLE_RADIO_BUTTON, "Monthly rows")
        wait_for("the monthly rows again", lambda: table.queryTable().nRows == len(monthly), 5)

    step("Pin for Comparison: the comparison's figures head their rows")
    row_headers = check_comparison_row_headers(app, schedule)

    key("Escape", window=schedule_id)
    wait_for("the schedule window to close", lambda: find_frame(app, SCHEDULE_TITLE) is None)

    print("main window: %d showing controls that take the keyboard, %d named; Tab: %s"
          % (len(main_controls), main_named, " > ".join(main_stops)))
    print("schedule window: %d showing controls that take the keyboard, %d named; Tab: %s"
          % (len(schedule_controls), schedule_named, " > ".join(schedule_stops)))
    print("Costs page: %d showing controls that take the keyboard, named" % len(costs_controls))
    print("table: %d cells read (first and last rows, monthly and yearly) and their column "
          "headers" % cells)
    print("chart: %s" % description)
    print("comparison: %d row headers: %s" % (len(row_headers), ", ".join(row_headers)))
    if failures:
        print("%d failure(s)" % len(failures), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
