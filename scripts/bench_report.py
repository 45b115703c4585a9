"""Runs the benchmarks and writes bench/REPORT.md (see scripts/bench).

Each comparison names two measurements taken in the same run, the ratio between them and the
goal for that ratio. Measurements come from Google Benchmark's JSON output.
"""

import datetime
import json
import os
import platform
import subprocess
import sys
from dataclasses import dataclass


@dataclass(frozen=True)
class Comparison:
    title: str
    binary: str
    ours: str              # benchmark name (a prefix is enough when arguments follow)
    reference: str
    goal: str              # how the ratio is judged, in words
    limit: float
    lower_is_better: bool = True  # ratio = ours / reference; else reference / ours
    counter: str = ""      # compare a counter instead of the time
    unit: str = "B"        # the counter's unit
    note: str = ""
    why_missed: str = ""   # what is known about the cause, shown when the goal is missed


COMPARISONS = [
    Comparison("Wire decode of 10,000 controls vs a bare simdjson parse", "wire_decode",
               "BM_DecodeRegistrationResponse", "BM_BareSimdjsonParse", "≤ 3×", 3.0,
               why_missed="Profile (perf on bench_wire_decode, the freeing of each result left "
               "out): simdjson's own parse is about a quarter of the decode. The texts of a "
               "message now share one slab, and no atomic reference counting happens while the "
               "decoding thread alone holds them (that was a quarter of the decode). The rest is "
               "building about 350-byte records: allocating and clearing each, the hash of "
               "controls by id that the store keeps (a UTF-16 key hashed and inserted per "
               "control), the attribute-name pool, widening the texts to UTF-16 and keeping the "
               "attributes in order. An arena for the records of a message measured no faster "
               "and was left out. Reaching 3× needs records that keep their texts as UTF-8 and "
               "convert on first use, which changes the record's interface every control "
               "reads."),
    Comparison("One attribute update vs applying the whole tree", "store_update",
               "BM_ApplyOneUpdate", "BM_ApplyWholeRegistration", "≥ 100× cheaper", 100.0,
               lower_is_better=False),
    Comparison("Mount of 10,000 controls to the first frame vs static QML", "mount",
               "BM_MountPage", "BM_MountStaticQml", "≤ 1.5×", 1.5),
    Comparison("Memory per control vs static QML", "mount", "BM_MountPage",
               "BM_MountStaticQml", "≤ 1.5×", 1.5, counter="bytes_per_control"),
    Comparison("Mount of 10,000 plain texts to the first frame vs static QML Text", "mount",
               "BM_MountTexts", "BM_MountQmlTexts", "≤ 1×", 1.0),
    Comparison("Mount of 10,000 controls (text, text field, button rows) vs stock Material",
               "material", "BM_MountOurRows", "BM_MountStockMaterialRows", "≥ 10× faster",
               10.0, lower_is_better=False,
               note="What lies outside the window is culled, so the renderer draws the few rows "
               "that show; decorations draw as an opaque core in the opaque pass and edge pieces "
               "that leave the labels' places free (see the batch table). Most of the first frame "
               "is now the GUI thread's building and layout and the scene's synchronisation."),
    Comparison("Memory per control vs stock Material", "material", "BM_MountOurRows",
               "BM_MountStockMaterialRows", "≤ 1/5", 5.0, lower_is_better=False,
               counter="bytes_per_control"),
    Comparison("First frame of a list of 100,000 rows vs a bare ListView reusing its delegates",
               "list_view", "BM_ListFirstFrame/100000", "BM_QmlListFirstFrame/100000", "≤ 1.2×",
               1.2,
               why_missed="Both build only the rows that show. The bare ListView's model is a "
               "number and each row's text is made from its index; ours are 100,000 records in "
               "the store, which the first frame puts in place (the registration's loop check "
               "and the store's map) and which the list's view model lists, before the list "
               "builds its first rows."),
    Comparison("First frame of a data table of 10,000 rows in a scrolling column vs a list of "
               "the same rows", "data_table", "BM_TableFirstFrame/10000",
               "BM_ListOfRowsFirstFrame/10000", "≤ 1.5×", 1.5,
               note="Both build only the rows that show; the table also measures every text "
               "cell for its column widths.",
               why_missed="Not profiled yet. Beyond the list's work, each build of the table "
               "reads every row and cell record (50,000 for 10,000 rows), measures 40,000 cell "
               "texts and subscribes to every row and cell id."),
    Comparison("Scrolling a list of 100,000 rows at 1,000 rows a second: median frame interval "
               "vs the bare ListView", "list_view", "BM_ListScroll", "BM_QmlListScroll", "≤ 1.2×",
               1.2, counter="p50_ms", unit="ms"),
    Comparison("The same scroll: 99th percentile of the frame interval vs the bare ListView",
               "list_view", "BM_ListScroll", "BM_QmlListScroll", "≤ 1.2×", 1.2,
               counter="p99_ms", unit="ms"),
    Comparison("Line chart of 100,000 points, mount to the first frame (software renderer) vs "
               "the same points as one QPainterPath in a bare QQuickPaintedItem", "charts",
               "BM_LineChartFirstFrame", "BM_BarePathFirstFrame", "≤ 3×", 3.0,
               note="The chart reads 100,000 point records from the store; the floor draws a "
               "path it already holds."),
    Comparison("That chart: one point changed by the server, to the next frame, vs its first "
               "frame", "charts", "BM_LineChartPointUpdate", "BM_LineChartFirstFrame",
               "≥ 10× cheaper", 10.0, lower_is_better=False,
               why_missed="Profile (perf with DWARF call graphs on bench_charts "
               "--benchmark_filter=PointUpdate): a point's rarely given styles now sit behind a "
               "shared pointer, so the series read is about 3% of the update and the copies are "
               "gone from the profile. About 75% is the software rasteriser stroking the whole "
               "line again (the 100,000 points thinned to at most four a pixel column, 2 wide "
               "with round joins) into the chart's picture: a change of one point repaints the "
               "whole picture. About 11% is the chart's tree view model (a hash look-up per "
               "point). Reaching 10x needs a repaint of only the columns the changed points "
               "touch in the kept picture, stroking only the segments that cross them."),
    Comparison("Click round trip through the shell vs a C++ echo floor on loopback",
               "round_trip", "BM_ClickRoundTripThroughShell", "BM_EchoFloor", "≤ 2×", 2.0,
               note="The responder is C++ in both; the difference is the shell's own work."),
    Comparison("Unpacking the app archive vs the unzip command", "unpack",
               "BM_ExtractWithShell", "BM_ExtractWithUnzipCommand", "≤ 1.5×", 1.5),
    Comparison("Packaged cold start to the first page vs a bare Qt Quick window plus Python "
               "start-up", "cold_start", "BM_PackagedColdStart", "BM_BareWindowPlusPython",
               "≤ 2×", 2.0),
]


@dataclass(frozen=True)
class Budget:
    """A measure held against a fixed limit rather than against a reference."""
    title: str
    binary: str
    name: str
    counter: str
    unit: str
    limit: float
    note: str = ""
    why_missed: str = ""


BUDGETS = [
    Budget("Live scale page, 10 s of 500 text updates a second: render thread", "live_page",
           "BM_LiveStream", "render_thread_percent", "% of a core", 25.0),
    Budget("Live scale page, 10 s of 500 text updates a second: resident memory at the end",
           "live_page", "BM_LiveStream", "rss_mib", "MiB", 250.0,
           why_missed="Where it goes (the child's resident memory after each step, measured "
           "once): the process with Qt and its fonts 87 MB; the store's 10,000 records 9 MB; "
           "the items and their layout 78 MB; the first frame's scene graph 77 MB, for every "
           "item whether it shows or not (a transform node per item, the texts' glyph nodes, "
           "five nodes for each of the 4,000 rounded containers); the stream 5 MB. Culling "
           "keeps what does not show from being drawn, not from being built; virtual rows, "
           "which the scrolling issue brings, would keep only what shows."),
    Budget("One text update on a mounted 10,000-control page, wire to next frame: GUI thread",
           "live_page", "BM_UpdateToFrame", "gui_us_per_update", "µs", 50.0,
           why_missed="The parts are in the note. Qt's own frame cycle on the GUI thread, with "
           "nothing changed, already takes twice the goal. Our part, decode to layout, is "
           "within the goal on warm caches and about ten times more after a frame of the "
           "software rasteriser; of it, the view model's rebuild of the text's container (its "
           "content is part of its build) and the text's new paragraph layout dominate."),
    Budget("Scrolling a list of 100,000 rows at 1,000 rows a second: the longest frame interval",
           "list_view", "BM_ListScroll", "max_ms", "ms", 32.0,
           why_missed="The software rasteriser shares the machine's two cores with the GUI "
           "thread; the bare ListView's longest frame is in the notes for comparison."),
    Budget("Line chart of 100,000 points: a frame while the pointer hovers (software renderer)",
           "charts", "BM_LineChartHoverFrame", "frame_ms", "ms", 17.5,
           note="A hover moves the tooltip and the indicator in an overlay; the picture of the "
           "points is not painted again. Frames are paced by the display's 60 Hz, so the "
           "interval cannot fall below 16.7 ms; the limit allows 5% above it."),
    Budget("Scrolling a data table of 10,000 rows at 1,000 rows a second: the longest frame "
           "interval", "data_table", "BM_TableScroll", "max_ms", "ms", 32.0),
    Budget("Items the frame after that update synchronises", "live_page", "BM_UpdateToFrame",
           "items_synced_per_update", "items", 2.0,
           note="The changed text, and the layout box it sits in, which has no node of its own "
           "(VANU_DIRTY_LOG=1 names them)."),
]


def budget_lines(results, build_dir):
    """The budget table, and the titles of the budgets missed with their reasons."""
    lines = ["", "## Budgets", "",
             "Measures held against a fixed limit, each from one run of its benchmark.", "",
             "| Measure | Ours | Limit | Result |", "|---|---|---|---|"]
    missed = []
    notes = []
    for budget in BUDGETS:
        benchmarks, error = run_once(results, build_dir, budget.binary)
        try:
            if error:
                raise LookupError(error)
            measure = find(benchmarks, budget.name)[budget.counter]
        except (LookupError, KeyError) as reason:
            lines.append(f"| {budget.title} | – | ≤ {budget.limit:g} {budget.unit} | "
                         f"not measured: {reason} |")
            missed.append(f"- {budget.title}: not measured.")
            continue
        met = measure <= budget.limit
        lines.append(f"| {budget.title} | {measure:,.1f} {budget.unit} | ≤ {budget.limit:g} "
                     f"{budget.unit} | {'met' if met else '**missed**'} |")
        if not met:
            missed.append(f"- {budget.title}: {measure:,.1f} {budget.unit}, "
                          f"{measure / budget.limit:.2f}× the limit. {budget.why_missed}".rstrip())
        if budget.note:
            notes.append(f"- {budget.title}: {budget.note}")
    benchmarks, error = results.get("live_page", (None, "not run"))
    if not error:
        try:
            update = find(benchmarks, "BM_UpdateToFrame")
            floor = find(benchmarks, "BM_UnchangedFrame")
            warm = find(benchmarks, "BM_UpdatesWithoutFrames")
            notes.append(
                f"- The update's GUI-thread time in parts: decode, reducer, view model and item "
                f"update {update['apply_us']:,.0f} µs; layout {update['layout_us']:,.0f} µs; the "
                f"rest is the frame, and a frame in which nothing changed takes "
                f"{floor['gui_us_per_frame']:,.0f} µs of the GUI thread by itself. The same "
                f"updates back to back, without frames, take {warm['apply_us']:,.1f} µs and "
                f"{warm['layout_us']:,.1f} µs: between frames the render thread and the "
                f"rasteriser's threads run on the same two cores and leave the GUI thread's "
                f"caches cold. The render "
                f"thread's share on the live page was "
                f"{find(benchmarks, 'BM_LiveStream')['render_thread_percent']:.1f}% of a core and "
                f"the GUI thread's {find(benchmarks, 'BM_LiveStream')['gui_thread_percent']:.1f}%.")
        except LookupError:
            pass
    lines += ["", "### Budget notes", ""] + (notes or ["- none"])
    lines += ["", "### Budgets missed", ""] + (missed or ["- none"])
    return lines


def run_binary(build_dir, binary):
    path = os.path.join(build_dir, "bench", f"bench_{binary}")
    if not os.path.exists(path):
        return None, f"bench_{binary} is not built"
    result = subprocess.run([path, "--benchmark_format=json"], capture_output=True, text=True,
                            env={**os.environ, "QT_QPA_PLATFORM":
                                 os.environ.get("QT_QPA_PLATFORM", "xcb")})
    if result.returncode != 0:
        return None, f"bench_{binary} failed: {result.stderr.strip()[-300:]}"
    return json.loads(result.stdout)["benchmarks"], None


def run_once(results, build_dir, binary):
    """The benchmarks of `binary`, run the first time they are asked for."""
    if binary not in results:
        print(f"running bench_{binary} …", file=sys.stderr, flush=True)
        results[binary] = run_binary(build_dir, binary)
    return results[binary]


def find(benchmarks, name):
    for entry in benchmarks:
        if entry["name"] == name or entry["name"].startswith(name + "/"):
            if "error_occurred" in entry and entry["error_occurred"]:
                raise LookupError(f"{name}: {entry.get('error_message', 'error')}")
            return entry
    raise LookupError(f"{name} did not run")


NS_PER_UNIT = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def value(entry, counter, unit="B"):
    """The counter in its unit, or the time in the unit that suits it, with that unit."""
    if counter:
        return entry[counter], unit
    ns = entry["real_time"] * NS_PER_UNIT[entry["time_unit"]]
    for unit in ("s", "ms", "us"):
        if ns >= NS_PER_UNIT[unit]:
            return ns / NS_PER_UNIT[unit], unit
    return ns, "ns"


def in_ns(measure):
    number, unit = measure
    return number * NS_PER_UNIT.get(unit, 1)


# Scene-graph batches per control kind (bench/batch_counts.cpp), with the goal for a row of the
# comparison with stock Material: rows must merge into shared batches.
BATCH_ROW_KIND = "material row"
BATCH_ROW_GOAL = 0.1


def batch_counts(build_dir):
    """The per-kind counts, or an error text."""
    print("running bench_batch_counts …", file=sys.stderr, flush=True)
    benchmarks, error = run_binary(build_dir, "batch_counts")
    if error:
        return None, error
    kinds = []
    for entry in benchmarks:
        if not entry["name"].startswith("BM_Batches/"):
            continue
        if entry.get("error_occurred"):
            return None, f"{entry['name']}: {entry.get('error_message', 'error')}"
        # "BM_Batches/text field/iterations:1" names the kind "text field".
        kinds.append((entry["name"][len("BM_Batches/"):].split("/iterations:")[0], entry))
    return kinds, None


def batch_lines(kinds, error):
    lines = ["", "## Scene-graph batches per control kind", ""]
    if error:
        return lines + [f"- not measured: {error}"]
    lines += [
        "Each kind mounted as a column of copies, first frame, counted by Qt Quick's renderer "
        "(`QSG_RENDERER_DEBUG=build`). Every batch is a draw call. The column is scaled down "
        "to fit the window, so that no copy is culled.",
        "",
        "| Kind | Copies | Opaque nodes | Opaque batches | Translucent nodes | "
        "Translucent batches | Batches per copy |",
        "|---|---|---|---|---|---|---|",
    ]
    for name, entry in kinds:
        lines.append(f"| {name} | {entry['copies']:.0f} | {entry['opaque_nodes']:.0f} | "
                     f"{entry['opaque_batches']:.0f} | {entry['alpha_nodes']:.0f} | "
                     f"{entry['alpha_batches']:.0f} | {entry['batches_per_copy']:.2f} |")
    spaced = dict(kinds).get(BATCH_ROW_KIND + ", 2 apart")
    for name, entry in kinds:
        if name == BATCH_ROW_KIND:
            per_row = entry["batches_per_copy"]
            result = "met" if per_row <= BATCH_ROW_GOAL else "**missed**"
            lines += ["", f"Batches per row of the stock Material comparison: {per_row:.2f}, "
                      f"goal ≤ {BATCH_ROW_GOAL}: {result}."]
            if per_row > BATCH_ROW_GOAL and spaced:
                lines += ["", "Those rows touch, and the soft edges of neighbouring text fields' "
                          "outlines overlap by a pixel. Qt's renderer ends a merged batch of "
                          "translucent nodes at a node that overlaps any node drawn since the "
                          "batch began, even one of the same batch, once the batch has passed a "
                          "node of another material (each row's texts): so every row starts a "
                          "batch. Two units apart, the same rows merge: "
                          f"{spaced['batches_per_copy']:.3f} batches per row. Keeping every soft "
                          "edge inside its box would merge touching rows too, at the price of "
                          "edges half a pixel sharper than the box when it is not on whole pixels."]
    return lines


LIST_ROWS = (1000, 10_000, 100_000)


def list_memory_lines(results, build_dir):
    """The memory a list's mount adds, for growing row counts: it should stay flat."""
    lines = ["", "## Memory of a list as its rows grow", "",
             "Resident memory the mount to the first frame added, in KiB.", "",
             "| Rows | Ours | Bare ListView |", "|---|---|---|"]
    benchmarks, error = run_once(results, build_dir, "list_view")
    if error:
        return lines + [f"| – | not measured: {error} | |"]
    for rows in LIST_ROWS:
        try:
            ours = find(benchmarks, f"BM_ListFirstFrame/{rows}")["kib"]
            bare = find(benchmarks, f"BM_QmlListFirstFrame/{rows}")["kib"]
            lines.append(f"| {rows:,} | {ours:,.0f} | {bare:,.0f} |")
        except (LookupError, KeyError) as reason:
            lines.append(f"| {rows:,} | not measured: {reason} | |")
    try:
        bare = find(benchmarks, "BM_QmlListScroll")
        lines += ["", f"The bare ListView's longest frame interval in the scroll: "
                  f"{bare['max_ms']:.1f} ms (median {bare['p50_ms']:.1f} ms)."]
    except (LookupError, KeyError):
        pass
    return lines


def main(root, build_dir):
    results = {}
    rows = []
    missed = []
    for comparison in COMPARISONS:
        benchmarks, error = run_once(results, build_dir, comparison.binary)
        if error:
            rows.append((comparison, None, None, None, error))
            missed.append(comparison.title)
            continue
        try:
            ours = value(find(benchmarks, comparison.ours), comparison.counter, comparison.unit)
            reference = value(find(benchmarks, comparison.reference), comparison.counter,
                              comparison.unit)
        except LookupError as error:
            rows.append((comparison, None, None, None, str(error)))
            missed.append(comparison.title)
            continue
        ratio = in_ns(ours) / in_ns(reference) if comparison.lower_is_better else \
            in_ns(reference) / in_ns(ours)
        met = ratio <= comparison.limit if comparison.lower_is_better else \
            ratio >= comparison.limit
        if not met:
            missed.append(comparison.title)
        rows.append((comparison, ours, reference, ratio, "met" if met else "**missed**"))
    write_report(root, rows, missed,
                 budget_lines(results, build_dir) + list_memory_lines(results, build_dir) +
                 batch_lines(*batch_counts(build_dir)))


def miss_factor(rows, title):
    for comparison, _, _, ratio, _ in rows:
        if comparison.title == title:
            if ratio is None:
                return "an unknown amount (the benchmark did not run)"
            return f"{ratio / comparison.limit:.2f}× the goal" if comparison.lower_is_better \
                else f"a factor of {comparison.limit / ratio:.2f}"
    return "?"


def fmt(measure):
    number, unit = measure
    return f"{number:,.3g} {unit}" if number < 100 else f"{number:,.0f} {unit}"


def write_report(root, rows, missed, extra_lines):
    load = os.getloadavg()
    lines = [
        "# Performance report",
        "",
        f"Written by `scripts/bench` on {datetime.datetime.now():%Y-%m-%d %H:%M}, "
        f"{platform.machine()}, {os.cpu_count()} cores, load average "
        f"{load[0]:.2f} at the end. Each line compares two measurements of the same run.",
        "Ratios are ours ÷ reference where lower is better, reference ÷ ours where the goal "
        "asks for a multiple.",
        "",
        "| Comparison | Ours | Reference | Ratio | Goal | Result |",
        "|---|---|---|---|---|---|",
    ]
    for comparison, ours, reference, ratio, result in rows:
        if ratio is None:
            lines.append(f"| {comparison.title} | – | – | – | {comparison.goal} | {result} |")
        else:
            lines.append(f"| {comparison.title} | {fmt(ours)} | {fmt(reference)} | "
                         f"{ratio:.2f}× | {comparison.goal} | {result} |")
    lines += ["", "## Notes", ""]
    notes = [f"- {c.title}: {c.note}" for c, *_ in rows if c.note]
    lines += notes or ["- none"]
    lines += ["", "## Missed goals", ""]
    reasons = {c.title: c.why_missed for c, *_ in rows}
    lines += [f"- {title}: by {miss_factor(rows, title)}. {reasons.get(title) or ''}".rstrip()
              for title in missed] or ["- none"]
    lines += extra_lines
    path = os.path.join(root, "bench", "REPORT.md")
    with open(path, "w", encoding="utf-8") as report:
        report.write("\n".join(lines) + "\n")
    print("\n".join(lines))
    print(f"\nwrote {path}", file=sys.stderr)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
