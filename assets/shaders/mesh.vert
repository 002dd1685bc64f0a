#version 300 es
// All lighting is worked out per vertex: a warm key, violet shade and a cool rim.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float emission;
layout(location = 3) in vec4 paint;

uniform mat4 viewProjection;
uniform vec3 eye;

out vec4 colour;

const vec3 toKey = normalize(vec3(-0.42, 0.78, -0.52));
const vec3 key = vec3(1.12, 1.04, 0.96);
const vec3 shade = vec3(0.42, 0.36, 0.64);
const vec3 rim = vec3(0.22, 0.34, 0.60);
const vec3 dusk = vec3(0.50, 0.42, 0.68);

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    vec3 n = normalize(normal);
    vec3 toEye = normalize(eye - position);

    vec3 light = mix(shade, key, smoothstep(-0.35, 0.95, dot(n, toKey)));
    // What stands on the floor is darker at its foot.
    light *= mix(1.0, mix(0.72, 1.0, smoothstep(0.0, 0.7, position.y)), 1.0 - abs(n.y));
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    vec3 lit = paint.rgb * light + rim * edge * edge * edge * smoothstep(-0.6, 0.6, n.x + 0.5 * n.y) * 0.8;

    vec2 fromMiddle = gl_Position.xy / max(gl_Position.w, 1.0);
    lit *= mix(vec3(1.0), dusk, smoothstep(0.35, 2.0, dot(fromMiddle, fromMiddle)));
    colour = vec4(mix(lit, paint.rgb, emission) * paint.a, paint.a);
}
