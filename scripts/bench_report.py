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
    note: str = ""
    why_missed: str = ""   # what is known about the cause, shown when the goal is missed


COMPARISONS = [
    Comparison("Wire decode of 10,000 controls vs a bare simdjson parse", "wire_decode",
               "BM_DecodeRegistrationResponse", "BM_BareSimdjsonParse", "≤ 3×", 3.0,
               why_missed="Each control still costs about four allocations and a hash insert, "
               "and every text is converted from UTF-8 to UTF-16, which a bare parse never "
               "does; reaching 3× needs another record layout (UTF-8 storage or an arena per "
               "message)."),
    Comparison("One attribute update vs applying the whole tree", "store_update",
               "BM_ApplyOneUpdate", "BM_ApplyWholeRegistration", "≥ 100× cheaper", 100.0,
               lower_is_better=False),
    Comparison("Mount of 10,000 controls to the first frame vs static QML", "mount",
               "BM_MountPage", "BM_MountStaticQml", "≤ 1.5×", 1.5),
    Comparison("Memory per control vs static QML", "mount", "BM_MountPage",
               "BM_MountStaticQml", "≤ 1.5×", 1.5, counter="bytes_per_control"),
    Comparison("Mount of 10,000 controls (text, text field, button rows) vs stock Material",
               "material", "BM_MountOurRows", "BM_MountStockMaterialRows", "≥ 10× faster",
               10.0, lower_is_better=False,
               why_missed="The first frame is mostly the render thread's: of about 2.6 s, Qt "
               "Quick's renderer takes 1.7 s and the scene synchronisation 0.75 s (QSG_RENDER_TIMING), "
               "the building and layout on the GUI thread well under a second. The renderer draws "
               "12,500 translucent nodes in about 8,700 batches on the software rasteriser: the "
               "materials of the rows' outlines, labels and button pictures compare equal, but "
               "Qt ends a batch of translucent nodes at the first node that overlaps anything "
               "drawn since the batch began, already batched nodes included: every button label "
               "lies on its button's picture, and the outlines of neighbouring rows touch through "
               "their anti-aliased edge, so only the row texts merge across rows. Drawing a "
               "button's label and picture as one node would be the next step. Per kind (the batch "
               "table below): texts, containers, icons, dividers, progress bars, outlined buttons, "
               "chips and text fields now merge into one or two batches for 200 copies; an "
               "elevated button still costs two per copy (its picture, shadow included, is a "
               "texture of its own under its label), which keeps the rows at three batches each."),
    Comparison("Memory per control vs stock Material", "material", "BM_MountOurRows",
               "BM_MountStockMaterialRows", "≤ 1/5", 5.0, lower_is_better=False,
               counter="bytes_per_control"),
    Comparison("Click round trip through the shell vs a C++ echo floor on loopback",
               "round_trip", "BM_ClickRoundTripThroughShell", "BM_EchoFloor", "≤ 2×", 2.0,
               note="The responder is C++ in both; the difference is the shell's own work."),
    Comparison("Unpacking the app archive vs the unzip command", "unpack",
               "BM_ExtractWithShell", "BM_ExtractWithUnzipCommand", "≤ 1.5×", 1.5),
    Comparison("Packaged cold start to the first page vs a bare Qt Quick window plus Python "
               "start-up", "cold_start", "BM_PackagedColdStart", "BM_BareWindowPlusPython",
               "≤ 2×", 2.0),
]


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


def find(benchmarks, name):
    for entry in benchmarks:
        if entry["name"] == name or entry["name"].startswith(name + "/"):
            if "error_occurred" in entry and entry["error_occurred"]:
                raise LookupError(f"{name}: {entry.get('error_message', 'error')}")
            return entry
    raise LookupError(f"{name} did not run")


NS_PER_UNIT = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def value(entry, counter):
    """The measure in bytes (counters) or in the unit that suits it, with that unit."""
    if counter:
        return entry[counter], "B"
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
        "(`QSG_RENDERER_DEBUG=build`). Every batch is a draw call.",
        "",
        "| Kind | Copies | Opaque nodes | Opaque batches | Translucent nodes | "
        "Translucent batches | Batches per copy |",
        "|---|---|---|---|---|---|---|",
    ]
    for name, entry in kinds:
        lines.append(f"| {name} | {entry['copies']:.0f} | {entry['opaque_nodes']:.0f} | "
                     f"{entry['opaque_batches']:.0f} | {entry['alpha_nodes']:.0f} | "
                     f"{entry['alpha_batches']:.0f} | {entry['batches_per_copy']:.2f} |")
    for name, entry in kinds:
        if name == BATCH_ROW_KIND:
            per_row = entry["batches_per_copy"]
            result = "met" if per_row <= BATCH_ROW_GOAL else "**missed**"
            lines += ["", f"Batches per row of the stock Material comparison: {per_row:.2f}, "
                      f"goal ≤ {BATCH_ROW_GOAL}: {result}."]
    return lines


def main(root, build_dir):
    results = {}
    rows = []
    missed = []
    for comparison in COMPARISONS:
        if comparison.binary not in results:
            print(f"running bench_{comparison.binary} …", file=sys.stderr, flush=True)
            results[comparison.binary] = run_binary(build_dir, comparison.binary)
        benchmarks, error = results[comparison.binary]
        if error:
            rows.append((comparison, None, None, None, error))
            missed.append(comparison.title)
            continue
        try:
            ours = value(find(benchmarks, comparison.ours), comparison.counter)
            reference = value(find(benchmarks, comparison.reference), comparison.counter)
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
    write_report(root, rows, missed, batch_lines(*batch_counts(build_dir)))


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
