#version 300 es
precision highp float;

uniform sampler2D picture;

in vec2 texel;
flat in vec4 colour;
out vec4 pixel;

void main() {
    pixel = texture(picture, texel) * colour;
}
