#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace qv {

class Button;
class HasCoinShow;

// A gem altar button: its click asks for the purchase; every frame it is usable exactly while the
// purchase is still open, and its price display (hidden once bought) shows the price.
class ShopButton : public Component {
public:
    Ref<HasCoinShow> price;

    void Awake() override;
    void Update() override;

protected:
    virtual void Click() = 0;
    virtual bool Open() const = 0;
    virtual int Price() const = 0;
    // Whether the button plays the button sound itself.
    virtual bool Sounds() const { return false; }
};

class UpgradeHealthBtn : public ShopButton {
protected:
    void Click() override;
    bool Open() const override;
    int Price() const override;
};

class UpgradeEnegyBtn : public ShopButton {
protected:
    void Click() override;
    bool Open() const override;
    int Price() const override;
};

class UpgradeTimeDiceButton : public ShopButton {
protected:
    void Click() override;
    bool Open() const override;
    int Price() const override;
    bool Sounds() const override { return true; }
};

class UpgradeDashBtn : public ShopButton {
protected:
    void Click() override;
    bool Open() const override;
    int Price() const override;
};

class UpgradeShieldBtn : public ShopButton {
protected:
    void Click() override;
    bool Open() const override;
    int Price() const override;
};

// Always open: blessings are bought again and again.
class BlessingShowBtn : public ShopButton {
protected:
    void Click() override;
    bool Open() const override { return true; }
    int Price() const override;
};

// A mode that is bought or earned. While locked its lock shows and a click explains how it is
// earned; once unlocked the lock hides and the button rests.
class UpgradeModeButton : public Component {
public:
    ObjectRef lockIcon;

    void Awake() override;
    void Update() override;

protected:
    virtual bool Unlocked() const = 0;
    virtual int TitleKey() const = 0;
    virtual int ConditionKey() const = 0;
};

class UpgradeZenModeButton : public UpgradeModeButton {
protected:
    bool Unlocked() const override;
    int TitleKey() const override;
    int ConditionKey() const override;
};

class UpgradGalaxyModeBtn : public UpgradeModeButton {
protected:
    bool Unlocked() const override;
    int TitleKey() const override;
    int ConditionKey() const override;
};

// The bought level as a row of marks: the row shows as many marks as the level can reach, the
// reached ones bright, the rest faint.
class UpgradeStatusShow : public Component {
public:
    void Start() override;
    void Update() override;

protected:
    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
};

class HealthUpgradStatusShow : public UpgradeStatusShow {
protected:
    int Level() const override;
    int MaxLevel() const override;
};

class EnegyUpgradeStatusShow : public UpgradeStatusShow {
protected:
    int Level() const override;
    int MaxLevel() const override;
};

}  // namespace qv
