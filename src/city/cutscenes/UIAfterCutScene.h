#pragma once

#include "data/Enums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Resources.h"

class Button;
class Image;
struct Sprite;
class Text;

/// The dialogue card that ends each cut scene; a tap on it fades back to play.
class UIAfterCutScene : public Component {
public:
    Ref<Image> avatar;
    Ref<Text> txtName, txtMess;
    Ref<GameObject> newArena, story; ///< The two layouts, each with a continue button.
    Asset<Sprite> newArenaAvatar, storyAvatar, policeAvatar;

    void Init(CutSceneType type);
    void Click();

private:
    Button& ContinueButton(CutSceneType type) const;
    void Say(const Asset<Sprite>& portrait, const char* speaker, const char* message);
    void ResumePlay();
};
