// A node that plays the movements of a skeleton: a character's model or an effect.
#pragma once

#include "platform/nodes/node.h"

namespace pf {

struct Bone;
struct BonePose;
struct Movement;
struct SkeletonData;

enum class MovementEvent : std::uint8_t {
    Complete,      ///< A movement that does not loop has reached its end, and stays on its last frame.
    LoopComplete,  ///< A looping movement starts over.
};

/// Its position is the skeleton's origin: a model's feet, an effect's centre. Tint, opacity and blend are the node's;
/// a negative scale mirrors it. It advances only while it is in the running scene. A clone keeps the pose and goes on.
class Skeleton : public Node {
public:
    /// Values for `loop`; any positive one loops.
    static constexpr int LOOP_AS_STORED = -1;
    static constexpr int PLAY_ONCE = 0;
    static constexpr int LOOP_FOREVER = 1;

    using MovementHandler = std::function<void(MovementEvent event, const std::string& movement)>;
    using FrameHandler = std::function<void(const std::string& event)>;

    /// From a file such as "fx/50080/50080.ExportJson". A missing or broken one is reported; the node then shows
    /// nothing, and whatever it is asked to play completes on the next frame.
    explicit Skeleton(std::string_view file);
    /// From `Skeletons::load` or `Skeletons::named`; null is as a missing file.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    bool isLoaded() const { return _data != nullptr; }
    /// The file and the name inside it; empty when not loaded.
    std::string file() const;
    std::string skeletonName() const;
    bool hasMovement(std::string_view movement) const;
    /// The present pose of each bone; empty when not loaded.
    std::vector<BonePose> pose() const;
    /// The box around the pictures of the present pose, in the node's own space.
    Rect poseBox() const;
    /// The box around what the present pose draws of its pictures, which may be much smaller.
    Rect inkBox() const;
    /// What it draws from; null when not loaded.
    const SkeletonData* data() const { return _data.get(); }

    /// Starts a movement from its first frame, and resumes. One that the skeleton lacks is reported, and completes
    /// on the next frame so that nothing waits for it for ever.
    void play(std::string_view movement, int loop = LOOP_AS_STORED);
    /// The same by position in the file, from 0.
    void playIndex(int index, int loop = LOOP_AS_STORED);
    /// Ends the movement where it is, with no event.
    void stop();
    void pause() { _held = true; }
    void resume() { _held = false; }
    /// Frames count from 0, at 60 a second, and are limited to the movement's length.
    void gotoAndPause(int frame);
    void gotoAndPlay(int frame);

    /// A factor on time, kept from one movement to the next.
    double speed() const { return _speed; }
    void setSpeed(double factor);

    /// The name last played; empty before the first.
    const std::string& movement() const { return _movementName; }
    bool isPlaying() const { return _playing && !_held; }
    int currentFrame() const;
    /// The length of the present movement.
    int frameCount() const;

    /// Each replaces the one before. A handler may play another movement or remove the node.
    void setMovementHandler(MovementHandler handler) { _onMovement = std::move(handler); }
    void setFrameHandler(FrameHandler handler) { _onFrameEvent = std::move(handler); }

protected:
    void initialize() override;
    NodePtr cloneSelf() const override;
    void onCloned(const Node& original) override;
    void onFrame(double dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Rect boxAround(Rect Bone::*picture) const;
    void start(const Movement* movement, std::string name, int loop);
    void announceFrames(double from, double to);
    void announce(MovementEvent event);

    std::shared_ptr<const SkeletonData> _data;
    const Movement* _movement = nullptr;
    std::string _movementName;
    double _frame = 0;
    double _speed = 1;
    /// Counts the starts and jumps, to notice those made by a handler.
    unsigned _run = 0;
    bool _loops = false;
    bool _playing = false;
    bool _held = false;
    MovementHandler _onMovement;
    FrameHandler _onFrameEvent;
};

}  // namespace pf
