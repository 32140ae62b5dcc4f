/*
 * Takes screenshots and stores them as PNG files in the shared pictures folder. A request plays
 * the sound, settles the name, queues it in pending_ and schedules a callback for the next frame,
 * which writes everything queued. Whether a name is already taken is checked only at writing. A
 * step that fails logs a warning and ends that picture; the caller is not told.
 */
#include "game/ui/take_picture_manager.hpp"

#include <chrono>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/input/input.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/render_scene.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/service/media_scanner.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/frame/music.hpp"

namespace qv {

void TakePictureManager::Update() {
    // Without a UI system there is no input to read, so F12 is ignored.
    const UiSystem* ui = UiSystem::Current();
    if (ui && ui->input().GetKeyDown(Key::F12)) CaptureScreenshot("");
}

// tm_year counts from 1900 and tm_mon from 0, hence the offsets. Unpadded numbers can coincide: 1
// November and 11 January both give "111" after the year, and FreeName keeps such files apart.
std::string TakePictureManager::GetCurTime(const std::tm& t) {
    return std::to_string(t.tm_year + 1900) + std::to_string(t.tm_mon + 1) + std::to_string(t.tm_mday) +
           std::to_string(t.tm_hour) + std::to_string(t.tm_min) + std::to_string(t.tm_sec);
}

std::string TakePictureManager::GetCurTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return GetCurTime(local);
}

void TakePictureManager::CaptureScreenshot(const std::string& name) {
    Music().PhotoSound();
    CutImage(name.empty() ? "Screenshot_" + GetCurTime() + ".png" : name);
}

// With "shot.png" and "shot_2.png" present, "shot.png" becomes "shot_3.png". A name without ".png"
// gets the number at its end.
std::filesystem::path TakePictureManager::FreeName(const std::filesystem::path& folder, const std::string& name) {
    std::filesystem::path file = folder / name;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return file;
    constexpr std::string_view kPng = ".png";
    const bool png = name.size() >= kPng.size() && name.ends_with(kPng);
    const std::string stem = png ? name.substr(0, name.size() - kPng.size()) : name;
    for (int n = 2;; ++n) {
        file = folder / (stem + "_" + std::to_string(n) + (png ? std::string(kPng) : std::string()));
        if (!std::filesystem::exists(file, ec)) return file;
    }
}

void TakePictureManager::CutImage(const std::string& name) {
    // The frame is read on the next frame, once this one has been drawn whole.
    pending_.push_back(name);
    Engine::Current().scheduler().NextFrame(
        [self = Ref<TakePictureManager>(this)] {
            if (TakePictureManager* manager = self.Get()) manager->WritePending();
        },
        ObjectRef(&gameObject()));
}

void TakePictureManager::WritePending() {
    // The list is emptied before the first write. Two requests in one frame schedule two
    // callbacks: the first writes both pictures and the second finds nothing.
    for (const std::string& name : std::exchange(pending_, {})) Write(name);
}

void TakePictureManager::Write(const std::string& name) {
    std::string why;
    const auto pictures = MediaScanner::Get().PicturesFolder(why);
    if (!pictures) {
        Log::Warning("screenshot not saved: " + why);
        return;
    }
    const std::filesystem::path folder = *pictures / "Screenshots";
    std::error_code ec;
    // A folder that already exists is no error, so this can run for every picture.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Warning("screenshot not saved: cannot create " + folder.string() + ": " + ec.message());
        return;
    }
    Texture picture;
    RenderScene* scene = RenderScene::Of(Engine::Current());
    if (!scene || !scene->renderer().ReadFrame(picture)) {
        Log::Warning("screenshot not saved: nothing is drawn (a headless run has no screen)");
        return;
    }
    // Chosen just before writing, so a second picture with the same name in one batch sees the
    // first file and takes another name.
    const std::filesystem::path file = FreeName(folder, name);
    if (!WritePng(file, picture, why)) {
        Log::Warning("screenshot not saved: " + why);
        return;
    }
    Log::Info("screenshot: " + file.string());
    ScanFile({file.string()});
}

// An exception from the scanner stops here, so it cannot cut short the remaining pictures in
// WritePending.
void TakePictureManager::ScanFile(const std::vector<std::string>& path) {
    try {
        MediaScanner::Get().ScanFile(path);
    } catch (const std::exception& e) {
        // The picture stays written; only the gallery misses it.
        Log::Warning(std::string("media scan failed: ") + e.what());
    }
}

}  // namespace qv
