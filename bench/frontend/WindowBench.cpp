// The window's costs, one measure per process so that each has its own
// peak memory and its own first frame: drawing the street (or an empty
// frame) as fast as it goes, the processor time an untouched or a hidden
// window takes through the game's own loop, and the time to the first
// drawn frame. Each run prints one line of JSON; bench/window runs them
// and prints the table.
//
//   rue_window_bench draw  --width W --height H --quality low|high [--empty] [--pan] [--frames N]
//   rue_window_bench idle  --seconds S [--hidden]
//   rue_window_bench first-frame

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/Frontend/Frontend.h"
#include "app/Frontend/WindowLoop.h"
#include "app/Frontend/XvfbDisplay.h"
#include "app/Play/PlaySession.h"
#include "engine/Core/Log.h"
#include "engine/Files/TemporaryFolder.h"
#include "engine/Render/Camera.h"
#include "engine/Scene/Scene.h"
#include "engine/Scene/SceneManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Processor seconds of this process, every thread counted.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Processor seconds of another process (the X server), from /proc.
double OtherCpuSeconds(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) {
        return 0.0;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double ticks = 0.0;
    // After the name: state is field 3; utime and stime are 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14 || index == 15) {
            ticks += std::stod(field);
        }
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Processor seconds of the calling thread alone: the drawing thread's own
// work, which the frame waits for, apart from the driver's helpers.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Options {
    std::string mode;
    int width = 540;
    int height = 960;
    bool high = false;
    bool empty = false;
    bool hidden = false;
    bool pan = false;     // the camera moves every frame
    int frames = 100000;  // at most, per block
    double seconds = 10.0;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The street of a fresh game, in a window of its own on a private display.
struct Street {
    const rue::engine::TemporaryFolder data{"rue-window-bench"};
    rue::frontend::XvfbDisplay xvfb;
    rue::engine::StderrLog log;
    std::unique_ptr<rue::app::PlaySession> session;
    std::unique_ptr<rue::frontend::Frontend> window;

    bool Open(const Options& options, const rue::frontend::FrontendOptions& frontendOptions) {
        std::string error;
        if (!xvfb.Start(std::max(options.width, 1280), std::max(options.height, 1024) + 64,
                        error)) {
            std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
            return false;
        }
        rue::app::PlaySettings settings;
        settings.DataDir = data.Path();
        settings.StartScreen = false;
        settings.Seed = 1;
        int status = 0;
        session = rue::app::PlaySession::Load(settings, "rue_window_bench", error, status);
        if (!session) {
            std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
            return false;
        }
        rue::frontend::FrontendOptions o = frontendOptions;
        o.contentDir = session->ContentPath();
        o.audio = false;
        window = rue::frontend::Frontend::Open(o, log, error);
        if (!window || !session->Start(error)) {
            std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
            return false;
        }
        return true;
    }
};

// One frame of the scene as the window loop runs it, drawn or not.
void StepScene(Street& street, bool draw) {
    rue::engine::SceneManager& scenes = street.session->Scenes();
    scenes.ApplyPendingLoad();
    rue::engine::Scene& scene = *scenes.Current();
    street.window->Prepare(scene);
    scene.AdvanceTime(1.0f / 60.0f);
    street.window->ProcessEvents(scene);
    scene.RunFrame();
    if (draw) {
        street.window->Draw(scene);
    }
}

int Draw(const Options& options) {
    rue::frontend::FrontendOptions o;
    o.width = options.width;
    o.height = options.height;
    o.quality = options.high ? rue::frontend::FrontendOptions::Quality::High
                             : rue::frontend::FrontendOptions::Quality::Low;
    o.vsync = false;
    o.adaptive = false;
    Street street;
    if (!street.Open(options, o)) {
        return 1;
    }
    // The street settles (panels fade in, the first walkers come out); the
    // last frames are drawn so the driver has made what it makes lazily.
    for (int i = 0; i < 120; ++i) {
        StepScene(street, i >= 110);
    }
    // Blocks of about a second each; each block's mean is one sample.
    std::vector<double> drawMs;
    std::vector<double> fps;
    std::vector<double> cpuMs;
    std::vector<double> threadMs;
    const int picturesBefore = street.window->StreetPictureDraws();
    int drawnFrames = 0;
    for (int block = 0; block < 5; ++block) {
        double drawing = 0.0;
        double threadDrawing = 0.0;
        int frames = 0;
        const Clock::time_point start = Clock::now();
        const double cpuStart = ProcessCpuSeconds();
        while (frames < options.frames && (frames < 10 || SecondsSince(start) < 1.0)) {
            StepScene(street, false);
            if (options.pan) {
                // A millimetre to one side and back: the view changes every
                // frame, as while the player drags the street.
                rue::engine::Camera* camera =
                    rue::engine::Camera::Main(*street.session->Scenes().Current());
                if (camera != nullptr) {
                    rue::engine::Transform& t = camera->GetTransform();
                    t.SetPosition(t.Position() +
                                  rue::engine::Vector3{frames % 2 == 0 ? 0.001f : -0.001f, 0, 0});
                }
            }
            const Clock::time_point before = Clock::now();
            const double threadBefore = ThreadCpuSeconds();
            if (options.empty) {
                street.window->ShowEmptyFrame();
            } else {
                street.window->Draw(*street.session->Scenes().Current());
            }
            drawing += SecondsSince(before);
            threadDrawing += ThreadCpuSeconds() - threadBefore;
            ++frames;
            ++drawnFrames;
        }
        const double wall = SecondsSince(start);
        cpuMs.push_back(1000.0 * (ProcessCpuSeconds() - cpuStart) / frames);
        drawMs.push_back(1000.0 * drawing / frames);
        threadMs.push_back(1000.0 * threadDrawing / frames);
        fps.push_back(frames / wall);
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf(
        "{\"mode\":\"draw\",\"width\":%d,\"height\":%d,\"quality\":\"%s\",\"empty\":%s,"
        "\"threads\":\"%s\",\"pan\":%s,\"picturesPerFrame\":%.3f,\"drawMsMin\":%.3f,"
        "\"drawMsMedian\":%.3f,\"fpsMedian\":%.2f,"
        "\"fpsMax\":%.2f,\"cpuMsMedian\":%.3f,\"drawThreadMsMedian\":%.3f,\"peakRssMiB\":%.1f}\n",
        options.width, options.height, options.high ? "high" : "low",
        options.empty ? "true" : "false", threads ? threads : "", options.pan ? "true" : "false",
        static_cast<double>(street.window->StreetPictureDraws() - picturesBefore) /
            std::max(1, drawnFrames),
        *std::min_element(drawMs.begin(), drawMs.end()), Median(drawMs), Median(fps),
        *std::max_element(fps.begin(), fps.end()), Median(cpuMs), Median(threadMs), PeakRssMiB());
    return 0;
}

// The game's own loop, as `rue` runs it, with nobody touching it.
int Idle(const Options& options) {
    rue::frontend::FrontendOptions o;
    o.width = options.width;
    o.height = options.height;
    o.hidden = options.hidden;
    Street street;
    if (!street.Open(options, o)) {
        return 1;
    }
    // Long enough for the quality to settle where the frames fit (a step
    // down takes two seconds of missed frames).
    const double warmUp = 8.0;
    double cpuStart = 0.0;
    double xStart = 0.0;
    std::int64_t framesStart = 0;
    std::int64_t frames = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point measureStart = start;
    bool measuring = false;
    rue::frontend::LoopOptions loop;
    loop.afterFrame = [&](rue::engine::Scene&, std::int64_t frame) { frames = frame; };
    loop.stopRequested = [&] {
        const double elapsed = SecondsSince(start);
        if (!measuring && elapsed >= warmUp) {
            measuring = true;
            measureStart = Clock::now();
            cpuStart = ProcessCpuSeconds();
            xStart = OtherCpuSeconds(street.xvfb.Pid());
            framesStart = frames;
        }
        return elapsed >= warmUp + options.seconds;
    };
    rue::frontend::RunWindowLoop(*street.window, street.session->Scenes(), loop);
    const double wall = SecondsSince(measureStart);
    const double cores = (ProcessCpuSeconds() - cpuStart) / wall;
    const double xCores = (OtherCpuSeconds(street.xvfb.Pid()) - xStart) / wall;
    std::printf(
        "{\"mode\":\"idle\",\"hidden\":%s,\"width\":%d,\"height\":%d,\"seconds\":%.2f,"
        "\"cores\":%.3f,\"xServerCores\":%.3f,\"framesPerSecond\":%.2f,\"peakRssMiB\":%.1f}\n",
        options.hidden ? "true" : "false", options.width, options.height, wall, cores, xCores,
        static_cast<double>(frames - framesStart) / wall, PeakRssMiB());
    return 0;
}

// From the start of loading (the private display already up) to the end of
// the first frame shown, as a player launching the game meets it (terms accepted: straight to the
// street), with the time of each step.
int FirstFrame(const Options& options) {
    Street street;
    rue::frontend::FrontendOptions o;
    o.width = options.width;
    o.height = options.height;
    std::string error;
    if (!street.xvfb.Start(1280, 1088, error)) {
        std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
        return 1;
    }
    const Clock::time_point start = Clock::now();
    rue::app::PlaySettings settings;
    settings.DataDir = street.data.Path();
    settings.StartScreen = false;
    settings.Seed = 1;
    int status = 0;
    street.session = rue::app::PlaySession::Load(settings, "rue_window_bench", error, status);
    if (!street.session) {
        std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
        return 1;
    }
    const double loaded = SecondsSince(start);
    o.contentDir = street.session->ContentPath();
    o.audio = false;
    street.window = rue::frontend::Frontend::Open(o, street.log, error);
    if (!street.window) {
        std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
        return 1;
    }
    const double opened = SecondsSince(start);
    if (!street.session->Start(error)) {
        std::fprintf(stderr, "rue_window_bench: %s\n", error.c_str());
        return 1;
    }
    // The street is assembled when the scene manager loads it.
    street.session->Scenes().ApplyPendingLoad();
    const double started = SecondsSince(start);
    StepScene(street, false);
    const double stepped = SecondsSince(start);
    street.window->Draw(*street.session->Scenes().Current());
    const double first = SecondsSince(start);
    StepScene(street, true);
    const double second = SecondsSince(start);
    std::printf(
        "{\"mode\":\"first-frame\",\"firstFrameMs\":%.1f,"
        "\"contentMs\":%.1f,\"windowMs\":%.1f,\"sceneMs\":%.1f,\"firstStepMs\":%.1f,"
        "\"drawMs\":%.1f,"
        "\"secondFrameMs\":%.1f,\"peakRssMiB\":%.1f}\n",
        1000.0 * first, 1000.0 * loaded, 1000.0 * (opened - loaded), 1000.0 * (started - opened),
        1000.0 * (stepped - started), 1000.0 * (first - stepped), 1000.0 * (second - first),
        PeakRssMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Options options;
    if (argc < 2) {
        std::fprintf(stderr, "usage: rue_window_bench draw|idle|first-frame [options]\n");
        return 2;
    }
    options.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view option = argv[i];
        const bool hasValue = i + 1 < argc;
        if (option == "--width" && hasValue) {
            options.width = std::atoi(argv[++i]);
        } else if (option == "--height" && hasValue) {
            options.height = std::atoi(argv[++i]);
        } else if (option == "--quality" && hasValue) {
            options.high = std::string_view(argv[++i]) == "high";
        } else if (option == "--frames" && hasValue) {
            options.frames = std::max(1, std::atoi(argv[++i]));
        } else if (option == "--seconds" && hasValue) {
            options.seconds = std::atof(argv[++i]);
        } else if (option == "--empty") {
            options.empty = true;
        } else if (option == "--pan") {
            options.pan = true;
        } else if (option == "--hidden") {
            options.hidden = true;
        } else {
            std::fprintf(stderr, "rue_window_bench: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    if (options.mode == "draw") {
        return Draw(options);
    }
    if (options.mode == "idle") {
        return Idle(options);
    }
    if (options.mode == "first-frame") {
        return FirstFrame(options);
    }
    std::fprintf(stderr, "rue_window_bench: unknown measure %s\n", options.mode.c_str());
    return 2;
}
