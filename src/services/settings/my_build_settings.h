#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quillmont {

/// Reads the settings file when it is created. Until then every flag is off, and a malformed file changes none.
class MyBuildSettings : public Component {
public:
    static bool DevPanel();
    static bool SendTutorialEventsToTxt();
    static bool Policies();
    static bool RateUs();

private:
    void Created() override;
};

struct QualitySettingsData {
    static QualitySettingsData Load();

    bool NeverSleep = false;
};

class MyProjectQuality : public Component {
public:
    Quillmont::QualitySettingsData QualitySettingsData;

    /// The game has one level of quality, so there is nothing to set.
    void SetQualitySettings() {}

private:
    void FirstFrame() override;
};

class MyQualitySettings : public Component {
public:
    void ApplySettings() {}
};

/// The first one lets its object survive scene loads; any later one destroys its own.
class PersistAcrossScenes : public Component {
    void Created() override;
};

}  // namespace Quillmont
