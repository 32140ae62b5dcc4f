#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace qv {

class Button;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// The look of the game's panels: soft rounded night-sky glass with warm gold accents, light text
// that reads over bright noon and dark night skies alike. Sizes in canvas units of the
// 1080 x 1920 reference; every control is at least 96 units (48 pixels on the smallest screen).
namespace ui_kit {

// Deep navy (#16213F) nearly opaque: nothing behind a panel muddies it or shows through.
inline constexpr glm::vec4 kPanel{0.086f, 0.129f, 0.247f, 0.95f};
inline constexpr glm::vec4 kPanelSoft{0.13f, 0.19f, 0.35f, 0.93f};
inline constexpr glm::vec4 kButton{0.243f, 0.451f, 0.816f, 1};
inline constexpr glm::vec4 kButtonQuiet{0.086f, 0.129f, 0.247f, 0.92f};
inline constexpr glm::vec4 kGold{1.0f, 0.80f, 0.36f, 1};
inline constexpr glm::vec4 kInk{0.07f, 0.10f, 0.22f, 1};
inline constexpr glm::vec4 kTextLight{0.97f, 0.98f, 1, 1};
inline constexpr glm::vec4 kTextDim{0.80f, 0.86f, 0.97f, 1};
inline constexpr float kRadius = 36;
inline constexpr float kControl = 112;  // the height of an ordinary button

// A widget placed in its parent: anchor and pivot at `anchor`, offset from it, of `size`.
GameObject* Box(Engine& engine, const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                glm::vec2 size);
// Fills the parent, inset by `inset` on every side.
GameObject* Fill(Engine& engine, const std::string& name, Transform* parent, float inset = 0);
// A rounded plate.
Image* Plate(GameObject& o, glm::vec4 color, float radius = kRadius);
// A text of the language table (refreshed with the language), or a literal one when key is 0.
Text* Label(Engine& engine, const std::string& name, Transform* parent, int key, int fontSize, glm::vec4 color,
            const std::string& literal = {});
// A rounded button with a keyed label (or a literal glyph) that runs onClick.
Button* MakeButton(Engine& engine, const std::string& name, Transform* parent, glm::vec2 anchor, glm::vec2 offset,
                   glm::vec2 size, glm::vec4 color, int key, std::function<void()> onClick,
                   const std::string& glyph = {}, int fontSize = 40, glm::vec4 textColor = kTextLight);
// A gold sheen over the control while it has the keyboard focus (added before its label).
void FocusGlow(Engine& engine, GameObject& control, float radius);
// A column that lays its children out from the top.
void Column(GameObject& o, float spacing, float padding = 0);
// A row that lines its children up round its middle, each at its own size.
void Across(GameObject& o, float spacing);

}  // namespace ui_kit
}  // namespace qv
