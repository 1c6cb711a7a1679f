#pragma once

namespace vantori {

// What the preview frame shows behind the picture.
enum class PreviewBackground {
    Window, // the window's own colour, as the frame always was
    Black,
    White,
    GameScene, // a dark outdoor scene, as the crosshair is seen in the game
};

} // namespace vantori
