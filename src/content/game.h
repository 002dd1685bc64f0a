#pragma once

namespace Content {

/// Reads every asset, and throws `AssetError` for the first fault. It needs a run, but no device.
void ValidateAssets();

/// Makes the current run the game: from its next frame on, it boots and plays.
void StartGame();

}  // namespace Content
