#pragma once

#include "platform/scene/Component.h"

#include <functional>

class Button;
class Text;

/// The panel that offers a newer version of the app during start-up. No store's update service is
/// built in, so its check never reports one.
class InAppUpdate : public Component {
public:
    using Answer = std::function<void(bool)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr auto TAG = "IN_APP_UPDATE ";

    Ref<GameObject> content;
    Ref<Button> updateButton, laterButton;
    Ref<Text> updateStatus;
    ErrorCallback OnUpdateError; ///< Is told how the panel ended.

    /// On Android it ends without an answer.
    Routine CheckForUpdate(Answer isAvaiable);
    /// Ends when the panel has closed. A forced update has no "later" button.
    Routine DOShow(ErrorCallback onUpdateError, bool forceUpdate);
    Routine UpdateApp(ErrorCallback onUpdateError);

    void Awake() override;
    void Start() override;

private:
    void ClickUpdate();
    void ClickLater();
    void OnChecked(bool available);
    void OnUpdateEnded(const std::string& error);
    void Close(const std::string& reason);
    void EnableButtons(bool enabled);
};
