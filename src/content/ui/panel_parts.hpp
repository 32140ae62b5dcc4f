#pragma once

namespace qv {

class Engine;
class GameObject;
class UIManager;
class Transform;

// The builders of the interface's panels; each hangs its panel under `root` and sets the UI
// manager's references to it.
GameObject* BuildMainMenuPanel(Engine& engine, Transform* root, UIManager& ui);
GameObject* BuildPlayPanel(Engine& engine, Transform* root, UIManager& ui);
GameObject* BuildSettingsPanel(Engine& engine, Transform* root, UIManager& ui);
GameObject* BuildShopPanel(Engine& engine, Transform* root, UIManager& ui);
GameObject* BuildRolePanel(Engine& engine, Transform* root, UIManager& ui);
GameObject* BuildGameOverPanel(Engine& engine, Transform* root, UIManager& ui);
// The gem altar's page of the shop: a row for each upgrade.
void BuildAltarPage(Engine& engine, Transform* page);
void BuildDialogs(Engine& engine, Transform* root, UIManager& ui);

// The role cards, two rows of four across the middle of the role panel.
void BuildRoleCards(Engine& engine, Transform* panel);

// The two mission lines, in a column under parent.
void BuildMissionLines(Engine& engine, Transform* parent);

// The in-play message board, high in the middle of the screen.
void BuildMessageBoard(Engine& engine, Transform* root);

// A centred panel of the given size with a rounded night-glass plate.
GameObject* CentredPanel(Engine& engine, const char* name, Transform* root, float width, float height);

}  // namespace qv
