/*
 * Decides on the first frame whether to ask for consent, and saves the result. `MyPoliciesManager`
 * opens the popup, whose accept button leads back to `Accept`; that stores both flags, tells the
 * listeners and destroys the manager. The addresses behind the popup's links are resolved earlier,
 * when the data is loaded.
 */
#include "services/prompts/policies.h"

#include <cctype>

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/assets/json.h"
#include "engine/device/device.h"
#include "engine/device/key_value_store.h"
#include "services/settings/my_build_settings.h"

namespace Quillmont {
namespace {

// Both words are keys in the player's saved data. A changed spelling would lose an earlier
// acceptance and bring the prompt back.
constexpr const char* PrivacyPolicyAcceptedWord = "PrivacyPolicyAccepted";
constexpr const char* TermsOfServiceAcceptedWord = "TermOfServiceAccepted";

std::string FileAddress(const std::string& path) {
    std::string address = "file://";
    // The byte must be unsigned, because `std::isalnum` is undefined for negative values.
    for (const unsigned char letter : path) {
        const bool isPlain = std::isalnum(letter) || std::string_view("/-._~").find(letter) != std::string_view::npos;
        address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return address;
}

// Text with a scheme passes unchanged. Other text must name a readable asset, which is checked at
// load and not first when the player taps the link.
std::string ReadAddress(const Json& setting) {
    const std::string text = setting.Text();
    if (text.find("://") != std::string::npos) return text;
    if (!Assets::ReadText(text)) setting.Fail("is neither a web address nor a page among the assets");
    return FileAddress(Assets::PathOf(text));
}

}  // namespace

PrivacyPolicyData PrivacyPolicyData::Load() {
    const Json json = Json::Load("PrivacyPolicyData");
    return {.IOS = json["IOS"].Or(true),
            .Android = json["Android"].Or(true),
            .PrivacyPolicyURL = ReadAddress(json["PrivacyPolicyURL"]),
            .TermsOfServiceURL = ReadAddress(json["TermsOfServiceURL"])};
}

bool MyPoliciesHandler::PrivacyPolicyAccepted() {
    return Prefs().GetInt(PrivacyPolicyAcceptedWord) == 1;
}

void MyPoliciesHandler::SetPrivacyPolicyAccepted(bool isAccepted) {
    Prefs().SetInt(PrivacyPolicyAcceptedWord, isAccepted ? 1 : 0);
}

bool MyPoliciesHandler::TermsOfServiceAccepted() {
    return Prefs().GetInt(TermsOfServiceAcceptedWord) == 1;
}

void MyPoliciesHandler::SetTermsOfServiceAccepted(bool isAccepted) {
    Prefs().SetInt(TermsOfServiceAcceptedWord, isAccepted ? 1 : 0);
}

void MyPoliciesPopUp::Created() {
    AcceptButton->OnClick.Add(this, [this] { Accepted(); });
    // The address is read at the tap, not here, so `Init` may set it after this has run.
    PrivacyPolicyButton->OnClick.Add(this, [this] { Device::Current().OpenAddress(_privacyPolicyURL); });
    TermsOfUseButton->OnClick.Add(this, [this] { Device::Current().OpenAddress(_termsOfServiceURL); });
}

void MyPoliciesPopUp::Init(std::string privacyPolicyURL, std::string termsOfServiceURL, Action<> accepted) {
    _privacyPolicyURL = std::move(privacyPolicyURL);
    _termsOfServiceURL = std::move(termsOfServiceURL);
    Accepted.Add(this, std::move(accepted));
    // Shown last, once the addresses and the handler are in place.
    Content->SetActive(true);
}

bool MyPoliciesManager::IsPoliciesAccepted() {
    return MyPoliciesHandler::PrivacyPolicyAccepted() && MyPoliciesHandler::TermsOfServiceAccepted();
}

void MyPoliciesManager::FirstFrame() {
    // The order of the tests matters. This one saves the flags and raises the event without a
    // prompt, while the next removes the manager without doing either. A player who accepted
    // earlier still causes the event at each start.
    if (!PrivacyPolicyData.Android) return Accept();
    if (!MyBuildSettings::Policies()) return Object().Destroy();
    if (IsPoliciesAccepted()) return Accept();
    Ask();
}

void MyPoliciesManager::Ask() {
    _currentPopUp = PrivacyPolicyData.PoliciesPopUpPrefab.Instantiate(&Object()).Get<MyPoliciesPopUp>();
    _currentPopUp->Init(PrivacyPolicyData.PrivacyPolicyURL, PrivacyPolicyData.TermsOfServiceURL,
                        {this, &MyPoliciesManager::Accept});
}

void MyPoliciesManager::Accept() {
    // The prompt lasts until the end of the frame, and a second tap may fall into the same one.
    if (_currentPopUp) _currentPopUp->Accepted.Clear();
    // Both flags are saved before the event, so a listener that calls `IsPoliciesAccepted` sees
    // the new state.
    MyPoliciesHandler::SetPrivacyPolicyAccepted(true);
    MyPoliciesHandler::SetTermsOfServiceAccepted(true);
    OnPoliciesAccepted();
    Object().Destroy();
}

}  // namespace Quillmont
