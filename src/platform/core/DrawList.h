#pragma once
// What a frame draws, as plain commands in reference pixels (1280 x 720, origin top-left, y down).
// The world pass, the UI and overlays fill one list; the window or offscreen backend executes it.
// Headless runs without a screenshot never build one.

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Sprite.h"

namespace engine {

/// Width of the reference resolution in pixels.
inline constexpr float kReferenceWidth = 1280.0f;
/// Height of the reference resolution in pixels.
inline constexpr float kReferenceHeight = 720.0f;

/// Horizontal placement of text inside its box.
enum class TextAlign { Left, Center, Right };

/// One drawing command.
struct DrawCommand {
    enum class Kind { FillRect, Sprite, Text };
    Kind kind = Kind::FillRect;
    /// Destination box in reference pixels (x, y = top-left corner).
    Rect box;
    /// Fill colour, sprite tint or text colour (alpha included).
    Color color;
    /// The sprite to draw (Kind::Sprite).
    SpritePtr sprite;
    /// Part of the sprite to draw, as fractions of its size (x, y from the top-left).
    Rect source{0, 0, 1, 1};
    /// Rotation in degrees, counter-clockwise, about the box centre.
    float rotation = 0.0f;
    /// Mirror the sprite horizontally.
    bool flipX = false;
    /// The text (UTF-8) for Kind::Text.
    std::string text;
    /// Font size in reference pixels.
    float fontSize = 24.0f;
    /// Placement of the text in its box (vertically always centred; shrunk to fit the width).
    TextAlign align = TextAlign::Center;

    /// Same command (sprites compare by identity: a sprite's pixels never change).
    bool operator==(const DrawCommand&) const = default;
};

/// An ordered list of commands; later commands draw over earlier ones.
class DrawList {
public:
    /// Fills a rectangle.
    void FillRect(Rect box, Color color) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::FillRect;
        c.box = box;
        c.color = color;
        commands_.push_back(std::move(c));
    }
    /// Draws (part of) a sprite stretched into a box.
    void DrawSprite(SpritePtr sprite, Rect box, Color tint = {}, Rect source = {0, 0, 1, 1}, float rotation = 0.0f,
                    bool flipX = false) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Sprite;
        c.sprite = std::move(sprite);
        c.box = box;
        c.color = tint;
        c.source = source;
        c.rotation = rotation;
        c.flipX = flipX;
        commands_.push_back(std::move(c));
    }
    /// Draws a line of text in a box.
    void DrawText(std::string text, Rect box, float fontSize, Color color, TextAlign align = TextAlign::Center) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::Text;
        c.text = std::move(text);
        c.box = box;
        c.fontSize = fontSize;
        c.color = color;
        c.align = align;
        commands_.push_back(std::move(c));
    }
    /// The commands in drawing order.
    const std::vector<DrawCommand>& Commands() const { return commands_; }
    /// Empties the list for the next frame.
    void Clear() { commands_.clear(); }
    /// Same commands in the same order: the frame would look the same.
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands_;
};

}  // namespace engine
