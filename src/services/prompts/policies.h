#pragma once

#include <string>

#include "foundation/singleton.h"
#include "ui/buttons/my_button.h"

namespace Quillmont {

struct PrivacyPolicyData {
    /// All but the template, which the scene supplies. In the asset, an address without a scheme names a page that
    /// ships with the game.
    static PrivacyPolicyData Load();

    Template PoliciesPopUpPrefab;
    bool IOS = true;
    /// Off, the policies count as accepted without a prompt.
    bool Android = true;
    std::string PrivacyPolicyURL;
    std::string TermsOfServiceURL;
};

/// The two saved flags of the prompt.
class MyPoliciesHandler {
public:
    static bool PrivacyPolicyAccepted();
    static void SetPrivacyPolicyAccepted(bool isAccepted);
    static bool TermsOfServiceAccepted();
    static void SetTermsOfServiceAccepted(bool isAccepted);
};

class MyPoliciesPopUp : public Component {
public:
    Event<> Accepted;
    Ref<SceneObject> Content;
    Ref<MyButton> AcceptButton;
    Ref<MyButton> PrivacyPolicyButton;
    Ref<MyButton> TermsOfUseButton;

    void Init(std::string privacyPolicyURL, std::string termsOfServiceURL, Action<> accepted);

private:
    void Created() override;

    std::string _privacyPolicyURL;
    std::string _termsOfServiceURL;
};

/// Asks a new player to accept the privacy policy and the terms of use, and then removes itself.
class MyPoliciesManager : public Singleton<MyPoliciesManager> {
public:
    Event<> OnPoliciesAccepted;
    Quillmont::PrivacyPolicyData PrivacyPolicyData;

    static bool IsPoliciesAccepted();

private:
    void FirstFrame() override;
    void Ask();
    void Accept();

    Ref<MyPoliciesPopUp> _currentPopUp;
};

}  // namespace Quillmont
