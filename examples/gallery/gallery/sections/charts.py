"""Line, bar and pie charts: axes, grid, areas, tooltips, a live feed, and chart events."""

import asyncio
import math

from vanu_kit import Control

from gallery.sections.common import demo, label

LIVE_POINTS = 60
WIDTH = 560
LIVE_TICK_SECONDS = 0.1


def axis(side, title=None, **attrs):
    children = [Control("text", value=title, theme_style="labelMedium", role="t")] if title else []
    return Control("axis", *children, role=side, **attrs)


def weekday_axis():
    days = ["Mon", "Tue", "Wed", "Thu", "Fri"]
    labels = [Control("axislabel", Control("text", value=day, theme_style="labelSmall"),
                      role="l", value=index)
              for index, day in enumerate(days)]
    return Control("axis", *labels, role="b", labelsInterval=1)


def grid(color="outlineVariant", interval=None):
    line = {"color": color, "width": 1, "dash_pattern": [4, 4]}
    if interval is not None:
        line["interval"] = interval
    return line


def line_chart():
    """Two series over a week: a curved one with a gradient area, one dashed with points."""
    sales = [1.0, 3.2, 2.1, 4.4, 3.6]
    costs = [0.6, 1.4, 1.9, 1.6, 2.7]
    curved = Control("data", *[Control("p", x=i, y=v) for i, v in enumerate(sales)],
                     color="primary", strokeWidth=3, curved=True, strokeCapRound=True,
                     belowLineGradient={"type": "linear",
                                        "begin": {"x": 0, "y": -1},
                                        "end": {"x": 0, "y": 1},
                                        "colors": ["primaryContainer", "#00ffffff"]})
    dashed = Control("data", *[Control("p", x=i, y=v, selected=(i == 3))
                               for i, v in enumerate(costs)],
                     color="tertiary", strokeWidth=2, dashPattern=[6, 4],
                     point=True)
    return Control("linechart", axis("l", "Sales", labelsSize=32), weekday_axis(),
                   curved, dashed, horizontalGridLines=grid(interval=1), minY=0, maxY=5,
                   border={"b": {"c": "outline", "w": 1}, "l": {"c": "outline", "w": 1}},
                   width=WIDTH, height=220, onChartEvent=True)


def bar_chart():
    """Side-by-side rods, a stacked rod and background rods."""
    groups = []
    for x, (a, b) in enumerate([(6, 4), (7.5, 5), (3, 6), (8, 2)]):
        stacked = Control("rod",
                          Control("stack", fromY=0, toY=b / 2, color="tertiary"),
                          Control("stack", fromY=b / 2, toY=b, color="tertiaryContainer"),
                          toY=b, width=14, borderRadius=3)
        groups.append(Control("group",
                              Control("rod", toY=a, width=14, color="primary", borderRadius=3,
                                      bgToY=10, bgColor="surfaceVariant"),
                              stacked, x=x, barsSpace=4))
    return Control("barchart", axis("l", labelsSize=28), axis("b"), *groups, maxY=10,
                   horizontalGridLines=grid(interval=2), width=320, height=220,
                   onChartEvent=True)


def pie_chart():
    shares = [("primary", 40, "40%"), ("secondary", 30, "30%"), ("tertiary", 20, "20%"),
              ("error", 10, "10%")]
    sections = [Control("section", value=value, color=color, radius=70, title=title,
                        titleStyle={"size": 12, "color": "#ffffff"})
                for color, value, title in shares]
    return Control("piechart", *sections, centerSpaceRadius=30, sectionsSpace=2,
                   startDegreeOffset=-90, width=220, height=220, onChartEvent=True)


def live_chart(gallery):
    """A line the server moves every 100 ms once started."""
    points = [Control("p", x=i, y=0) for i in range(LIVE_POINTS)]
    series = Control("data", *points, color="secondary", strokeWidth=2,
                     belowLineBgcolor="secondaryContainer")
    chart = Control("linechart", axis("l", labelsSize=28), series, minY=-1.2, maxY=1.2,
                    minX=0, maxX=LIVE_POINTS - 1, animate=0, interactive=False, width=WIDTH,
                    height=160)
    running = {"task": None, "tick": 0}

    async def feed():
        while chart.session is not None:
            running["tick"] += 1
            phase = running["tick"] * 0.15
            with gallery.session.batch():
                for i, point in enumerate(points):
                    point.set(y=round(math.sin(phase + i / 6) * math.cos(phase / 7), 3))
            await asyncio.sleep(LIVE_TICK_SECONDS)

    def start(event):
        if running["task"] is None:
            running["task"] = gallery.session.create_task(feed())

    start_button = Control("filledbutton", text="Start the feed")
    start_button.on("click", start)
    return chart, start_button


def build(gallery):
    log = gallery.log
    line = log.watch(line_chart(), "chart_event")
    bar = log.watch(bar_chart(), "chart_event")
    pie = log.watch(pie_chart(), "chart_event")
    live, start = live_chart(gallery)
    return [
        demo("Line chart", line,
             note="a curved line over a gradient area, a dashed line with points, axis "
                  "titles and label controls, a dashed grid; hover for tooltips"),
        demo("Bar chart and pie chart", Control("row", bar, pie, spacing=24),
             note="rods with background rods and stacked rods; sections with titles around "
                  "a centre space; touches are logged"),
        demo("Live", live, start,
             label("the server moves 60 points every 100 ms once started")),
    ]
