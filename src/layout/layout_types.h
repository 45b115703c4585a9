#pragma once

// The enumerations shared by the layouts. Values follow the attribute names the controls read
// ("start", "spaceBetween", ...); the controls map names onto them.

enum class Axis { Horizontal, Vertical };

// Reading direction: decides where "start" lies on a horizontal axis.
enum class TextDirection { LeftToRight, RightToLeft };

// Decides where "start" lies on a vertical axis.
enum class VerticalDirection { Down, Up };

// Placement of children along the main axis of a flex layout, of children within a run and of
// the runs themselves in a wrap layout.
enum class MainAxisAlignment { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };

enum class CrossAxisAlignment { Start, End, Center, Stretch, Baseline };

// Max: take all the main-axis space on offer; Min: only what the children need.
enum class MainAxisSize { Min, Max };

// Tight: the flexible child must fill its share; Loose: it may be smaller.
enum class FlexFit { Tight, Loose };

// How a stack constrains its children that are not positioned.
enum class StackFit { Loose, Expand, Passthrough };

// Placement of a child inside a wrap run across the run.
enum class WrapCrossAlignment { Start, End, Center };
