"""The canvas: shapes, paints, gradients, dashes and text, and its "resize" event."""

from vanu_kit import Control

from gallery.sections.common import demo, label

WIDTH = 560


def stroke(color, width=3, **more):
    return {"color": color, "style": "stroke", "stroke_width": width, **more}


def curves():
    """An arcto closed by a conic, and a cubic."""
    return [
        {"type": "moveto", "x": 330, "y": 45},
        {"type": "arcto", "x": 400, "y": 45, "radius": 35, "clockwise": True},
        {"type": "conicto", "cp1x": 365, "cp1y": 95, "x": 330, "y": 45, "w": 0.7},
        {"type": "close"},
        {"type": "moveto", "x": 420, "y": 10},
        {"type": "cubicto", "cp1x": 540, "cp1y": 10, "cp2x": 420, "cp2y": 80, "x": 545,
         "y": 80},
    ]


def marked_text(x, y, text, **attrs):
    """A text shape centred on (x, y), with a dot on that point."""
    style = {"size": 14, "color": "primary", "weight": "bold"}
    return [Control("text", x=x, y=y, text=text, alignment={"x": 0, "y": 0}, style=style,
                  **attrs),
            Control("circle", x=x, y=y, radius=2.5, paint={"color": "error"})]


def shapes_and_text():
    return Control(
        "canvas",
        Control("rect", x=10, y=10, width=90, height=70, borderRadius={"tl": 24, "br": 24},
              paint={"color": "primaryContainer"}),
        Control("circle", x=150, y=45, radius=35, paint={"color": "tertiary"}),
        Control("oval", x=200, y=15, width=110, height=60, paint=stroke("secondary")),
        Control("path", elements=curves(), paint=stroke("primary", 3, stroke_join="round")),
        Control("arc", x=10, y=100, width=90, height=90, startAngle=0, sweepAngle=4.2,
              useCenter=True, paint={"color": "secondaryContainer"}),
        Control("line", x1=120, y1=105, x2=300, y2=190,
              paint=stroke("error", 4, stroke_cap="round")),
        Control("shadow", path=[{"type": "rect", "x": 180, "y": 115, "width": 70, "height": 45,
                               "border_radius": 8}], elevation=6, color="shadow"),
        Control("rect", x=180, y=115, width=70, height=45, borderRadius=8,
              paint={"color": "surface"}),
        Control("points", points=[[320, 150], [340, 175], [360, 150], [380, 175]],
              pointMode="polygon", paint=stroke("outline", 2)),
        Control("points", points=[[320, 115], [340, 125], [360, 115], [380, 125]],
              paint={"color": "primary", "stroke_width": 8, "stroke_cap": "round"}),
        *marked_text(480, 125, "centred"),
        *marked_text(480, 170, "turned", rotate=0.5),
        width=WIDTH, height=200)


def paints_and_dashes():
    two_contours = [
        {"type": "moveto", "x": 10, "y": 165}, {"type": "lineto", "x": 250, "y": 165},
        {"type": "moveto", "x": 10, "y": 185}, {"type": "lineto", "x": 250, "y": 185},
    ]
    return Control(
        "canvas",
        Control("rect", x=10, y=10, width=110, height=90, borderRadius=12,
              paint={"gradient": {"type": "linear", "begin": [10, 10], "end": [120, 100],
                                  "colors": ["primary", "tertiary"]}}),
        Control("circle", x=180, y=55, radius=45,
              paint={"gradient": {"type": "radial", "center": [165, 40], "radius": 55,
                                  "colors": ["primaryContainer", "primary"]}}),
        Control("circle", x=285, y=55, radius=45,
              paint={"gradient": {"type": "sweep", "center": [285, 55], "start_angle": 0,
                                  "end_angle": 6.283,
                                  "colors": ["#f44336", "#ffeb3b", "#4caf50", "#2196f3",
                                             "#f44336"]}}),
        Control("circle", x=370, y=40, radius=30, paint={"color": "#ff0000"}),
        Control("circle", x=400, y=70, radius=30,
              paint={"color": "#0000ff", "blend_mode": "screen"}),
        Control("rect", x=460, y=25, width=80, height=60,
              paint={"color": "tertiary", "blur_image": 6}),
        Control("line", x1=10, y1=120, x2=250, y2=120,
              paint=stroke("primary", 4, stroke_dash_pattern=[10, 5])),
        Control("line", x1=10, y1=140, x2=250, y2=140,
              paint=stroke("tertiary", 4, stroke_dash_pattern=[20, 6, 4, 6],
                           stroke_cap="round")),
        Control("path", elements=two_contours,
              paint=stroke("secondary", 6, stroke_dash_pattern=[30, 10, 5])),
        Control("circle", x=320, y=155, radius=38, paint=stroke("error", 2)),
        Control("path", elements=[{"type": "oval", "x": 282, "y": 117, "width": 76,
                                 "height": 76}],
              paint=stroke("primary", 6, stroke_dash_pattern=[12, 8])),
        Control("text",
              Control("textspan", text=" rich", style={"color": "tertiary",
                                                        "weight": "bold"}),
              Control("textspan", text=" spans", style={"italic": True}),
              x=390, y=130, text="Canvas text with", maxWidth=160),
        width=WIDTH, height=200)


def build(gallery):
    log = gallery.log
    resizing = log.watch(
        Control("canvas",
                Control("fill", paint={"color": "secondaryContainer"}),
                Control("line", x1=0, y1=0, x2=2000, y2=400, paint=stroke("secondary", 2)),
                width=240, height=60, onResize=True, resizeInterval=100),
        "resize")

    def grow(event):
        resizing.set(width=360 if resizing["width"] == "240" else 240)

    toggle = Control("filledbutton", text="Resize the canvas")
    toggle.on("click", grow)
    return [
        demo("Shapes and text", shapes_and_text(),
             note="radii, arcs, a shadow, arcto and conic paths, points; text centred on "
                  "its point and turned about it"),
        demo("Paints, gradients and dashes", paints_and_dashes(),
             note="linear, radial and sweep gradients, a screen blend, a blur; dash "
                  "patterns run on from one contour to the next"),
        demo("Resize", Control("row", resizing, toggle, spacing=16),
             label("onResize sends its size, at most every resizeInterval ms")),
    ]
