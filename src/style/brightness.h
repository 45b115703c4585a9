#pragma once

// Whether a theme or color scheme is for a light or a dark background.
enum class Brightness { light, dark };
