// The picker over the chat window's input: one tab, of the 23 chat faces, whose taps add face codes to the input.
#pragma once

#include "framework/view.h"
#include "ui/text/rich_text_pictures.h"

namespace gm {
class TabGroup;
}

namespace gm::Chitchat {

/// The grid of faces. Face n is sent as "#" and two digits, "#01" to "#23".
class FacePanel {
public:
    static constexpr int START_NUM = RichTextPictures::FACE_START_NUM;
    static constexpr int END_NUM = START_NUM + RichTextPictures::FACE_COUNT;
    static constexpr int ROW = 8;
    static constexpr double FACE_SIZE = RichTextPictures::FACE_SIZE;
    static constexpr int MAX_FACE_NUM = 7;

    explicit FacePanel(pf::Node& rootLayer);
    ~FacePanel();

    const pf::NodePtr& layer() const { return _layer; }
    void setVisible(bool visible);

private:
    pf::NodePtr _layer;
};

/// The number of face codes in a text, as the chat window counts them; short texts are not searched.
int countFaces(std::string_view text);

class ItemsPanel : public fw::View {
public:
    ItemsPanel();
    void initialize() override;
    pf::NodePtr getPopAnimationNode() override;

    void onTouchTabBtn(int index);

private:
    std::shared_ptr<TabGroup> _tabs;
    std::unique_ptr<FacePanel> _facePanel;
    bool _faceShown = false;
};

}  // namespace gm::Chitchat
