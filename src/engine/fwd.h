#pragma once

// The engine's classes by name, for headers that only hold a `Ref` or take a reference.
namespace Engine {

class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Component;
class Dropdown;
class Image;
class Json;
class Label;
class MeshRenderer;
class NavAgent;
class ParticleSystem;
class Rigidbody;
class SceneObject;
class UiRect;
class VirtualCamera;

}  // namespace Engine
