#version 440

layout(location = 0) in vec4 qt_VertexPosition;
layout(location = 1) in vec2 qt_VertexTexCoord;

// Where the fragment lies in the box: (0, 0) top left, (1, 1) bottom right.
layout(location = 0) out vec2 boxCoord;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 sourceRect;
    vec2 texel;
    vec2 sigma;
    vec4 radii;
    vec2 boxSize;
};

out gl_PerVertex { vec4 gl_Position; };

void main() {
    boxCoord = qt_VertexTexCoord;
    gl_Position = qt_Matrix * qt_VertexPosition;
}
