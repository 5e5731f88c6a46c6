#include "platform/render/gpu_shaders.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "platform/base/error.h"
#include "platform/render/gpu.h"

namespace pf::shaders {
namespace {

constexpr const char* VERTEX_SHADER = R"(
    attribute vec4 place;
    attribute vec4 color;
    attribute vec4 effects;
    uniform vec2 screen;
    varying vec2 uv;
    varying vec4 tint;
    varying vec4 look;
    void main() {
        gl_Position = vec4(place.xy / screen * 2.0 - 1.0, 0.0, 1.0);
        uv = place.zw;
        tint = vec4(color.rgb * color.a, color.a);
        look = effects;
    })";

constexpr const char* FRAGMENT_PRECISION = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform float threshold;
)";

/// A fragment shader: what it reads, how it finds a fragment's `pixel` before the alpha test of masks, and what it
/// writes of it.
struct FragmentShader {
    const char* inputs;
    const char* pixel;
    const char* output = "gl_FragColor = pixel;";
};

// One sample a fragment, whatever the quad: a software renderer runs every branch of a fragment shader for every
// fragment, and a GPU runs those that any fragment of a group takes. With premultiplied colours, a pixel without alpha
// is added to what lies under it.
constexpr FragmentShader WITH_EFFECTS{
    .inputs = "uniform sampler2D picture; varying vec2 uv; varying vec4 tint; varying vec4 look;",
    .pixel = R"(
        vec4 pixel = texture2D(picture, uv);
        if (look.x > 0.5) pixel = vec4(1.0);
        if (look.w > 0.5) pixel = vec4(pixel.a);
        pixel *= tint;)",
    .output = R"(
        vec3 grey = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
        gl_FragColor = vec4(mix(pixel.rgb, grey, look.y), pixel.a * (1.0 - look.z));)"};

// The same for quads that show their picture as it is, tinted: most of a scene. A software renderer pays for every
// instruction of every fragment.
constexpr FragmentShader TINTED{.inputs = "uniform sampler2D picture; varying vec2 uv; varying vec4 tint;",
                                .pixel = "vec4 pixel = texture2D(picture, uv) * tint;"};

// Opaque white quads, such as a map's layers: a tint of exactly one changes no pixel, and a software renderer that
// multiplies has every texel converted to numbers and back, which it otherwise passes as it is.
constexpr FragmentShader UNTINTED{.inputs = "uniform sampler2D picture; varying vec2 uv;",
                                  .pixel = "vec4 pixel = texture2D(picture, uv);"};

// Plain fills, which the longer shader gives their colour times white, ungreyed: the same without sampling.
constexpr FragmentShader FILL{.inputs = "varying vec4 tint;", .pixel = "vec4 pixel = tint;"};

// A shadow on the ground: the colour faded along the distance from the quad's middle, whose corners have `uv` from -1
// to 1, in three straight steps to nothing at the oval within it. It follows the falloff of the painted shadow that it
// replaced, whose linear sample of four texels a crowd paid for in every pixel of every walker's shadow.
constexpr FragmentShader SOFT_OVAL{.inputs = "varying vec2 uv; varying vec4 tint;", .pixel = R"(
        float away = length(uv);
        float fade = 0.585 - 0.48 * min(away, 0.34) - 0.84 * clamp(away - 0.34, 0.0, 0.36)
            - 0.42 * clamp(away - 0.7, 0.0, 0.3);
        vec4 pixel = tint * max(fade, 0.0);)"};

const FragmentShader& fragmentShader(Shading shading) {
    switch (shading) {
        case Shading::SoftOval: return SOFT_OVAL;
        case Shading::Effects: return WITH_EFFECTS;
        case Shading::Tinted: return TINTED;
        case Shading::Untinted: return UNTINTED;
        case Shading::Fill: break;
    }
    return FILL;
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

// Only masks test the alpha, which costs every fragment a comparison.
unsigned make(bool testsAlpha, Shading shading) {
    const char* alphaTest = testsAlpha ? "if (pixel.a <= threshold) discard;" : "";

    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    const FragmentShader& fragments = fragmentShader(shading);
    attachShader(program, GL_FRAGMENT_SHADER,
                 fmt::format("{}{}\nvoid main() {{\n{}\n{}\n{}\n}}", FRAGMENT_PRECISION, fragments.inputs,
                             fragments.pixel, alphaTest, fragments.output)
                     .c_str());
    glBindAttribLocation(program, PLACE, "place");
    glBindAttribLocation(program, COLOR, "color");
    glBindAttribLocation(program, EFFECTS, "effects");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[512] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw Error(fmt::format("the graphics driver refused a shader: {}", log));
    }

    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);
    glUniform2f(glGetUniformLocation(program, "screen"), DESIGN_SIZE.width, DESIGN_SIZE.height);
    return program;
}

}  // namespace pf::shaders
