// How winnable the stages are: the winning player (tests/support/winning_player) plays each stage
// chosen, on each difficulty chosen, from each seed chosen, headless, and a table gives by stage and
// difficulty the stages won, the mean game time to a win, the mean lives lost and the share of the
// targets taken in the tries lost.
//
// A try starts as the map starts a region's first stage on a new game, with the difficulty's lives
// (5, 4, 3, 2; a bonus level takes its own 3), in a freshly started program of its own (a process
// forked for it), the game's random numbers seeded from the seed, the stage and the difficulty: one
// try replays alike, alone or among others. The player plays through SDL events at 60 frames a second of game
// time; the frames are not drawn (drawing changes nothing of the game, and the player reads the game's
// state), unless
// --frames asks for pictures. A try ends with the win or loss screen (the stage's clock runs out at
// the latest).
//
//   stage_win_measure [--stages LIST] [--difficulties LIST] [--seeds N|FROM-TO] [--jobs N]
//                     [--frames FOLDER] [--tries]
//
//   --stages        all (the default), or a comma list of: a region (5: its stages), a stage (5.2),
//                   bonus (both bonus levels), bonus1, bonus2
//   --difficulties  all (the default), or a comma list of easy, normal, hard, impossible (or 0-3)
//   --seeds         10 (the default: seeds 1 to 10), or a range such as 11-20
//   --jobs          worker processes, each on a processor of its own (default: the processors
//                   this program may use, at most 8)
//   --frames        draws every frame and keeps one every 10 s of game time and the last of each
//                   try in the folder (slow: for looking at what happened)
//   --tries         also prints a line for every try
#include "framework/random.h"
#include "game/game.h"
#include "game/level_desc.h"
#include "game/levels.h"
#include "game/profile_store.h"
#include "support/game_world.h"
#include "support/stage_trial.h"

#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

const char* const kDifficultyNames[4] = {"Easy", "Normal", "Hard", "Impossible"};
// The lives a region's stage starts with on a new game, by difficulty.
constexpr int32_t kNewGameLives[4] = {5, 4, 3, 2};
// A try the clock has not ended by then is given up (it cannot happen: only a freeze stops the clock).
constexpr double kLongestTry = 1800;
constexpr double kFrameEvery = 10;

struct sStage
{
    uint8_t level, stage;

    std::string Name() const
    {
        if (level == kBonusLevel)
            return "bonus" + std::to_string(stage);
        return std::to_string(level) + "." + std::to_string(stage);
    }
};

struct sTry
{
    sStage stage;
    int difficulty;
    uint32_t seed;
};

struct sOutcome
{
    sTry what;
    sTrialResult result;
};

struct sOptions
{
    std::vector<sStage> stages;
    std::vector<int> difficulties;
    uint32_t firstSeed = 1, lastSeed = 10;
    int jobs = 0;
    std::string frames;
    bool tries = false;
};

[[noreturn]] void Usage(const char* problem)
{
    std::fprintf(stderr,
                 "stage_win_measure: %s\nusage: stage_win_measure [--stages LIST] [--difficulties LIST] "
                 "[--seeds N|FROM-TO] [--jobs N] [--frames FOLDER] [--tries]\n",
                 problem);
    std::exit(2);
}

std::vector<std::string> Split(const std::string& list)
{
    std::vector<std::string> parts;
    std::stringstream stream(list);
    std::string part;
    while (std::getline(stream, part, ','))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::vector<sStage> AllStages()
{
    std::vector<sStage> stages;
    for (uint8_t level = 1; level <= kRegionCount; ++level)
        for (uint8_t stage = 1; stage <= g_StagesPerLevel[level - 1]; ++stage)
            stages.push_back({level, stage});
    stages.push_back({kBonusLevel, 1});
    stages.push_back({kBonusLevel, 2});
    return stages;
}

std::vector<sStage> ParseStages(const std::string& list)
{
    if (list == "all")
        return AllStages();
    std::vector<sStage> stages;
    for (const std::string& part : Split(list))
    {
        if (part == "bonus" || part == "bonus1")
            stages.push_back({kBonusLevel, 1});
        if (part == "bonus" || part == "bonus2")
            stages.push_back({kBonusLevel, 2});
        if (part.rfind("bonus", 0) == 0)
            continue;
        const int level = std::atoi(part.c_str());
        if (level < 1 || level > kRegionCount)
            Usage(("no region " + part).c_str());
        const size_t dot = part.find('.');
        if (dot == std::string::npos)
        {
            for (int stage = 1; stage <= g_StagesPerLevel[level - 1]; ++stage)
                stages.push_back({uint8_t(level), uint8_t(stage)});
            continue;
        }
        const int stage = std::atoi(part.c_str() + dot + 1);
        if (stage < 1 || stage > g_StagesPerLevel[level - 1])
            Usage(("no stage " + part).c_str());
        stages.push_back({uint8_t(level), uint8_t(stage)});
    }
    return stages;
}

std::vector<int> ParseDifficulties(const std::string& list)
{
    if (list == "all")
        return {0, 1, 2, 3};
    std::vector<int> difficulties;
    for (std::string part : Split(list))
    {
        std::transform(part.begin(), part.end(), part.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        int found = -1;
        for (int d = 0; d < 4; ++d)
        {
            std::string name = kDifficultyNames[d];
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            if (part == name || part == std::to_string(d))
                found = d;
        }
        if (found < 0)
            Usage(("no difficulty " + part).c_str());
        difficulties.push_back(found);
    }
    return difficulties;
}

int ProcessorsAllowed()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
}

sOptions ParseOptions(int argc, char** argv)
{
    sOptions options;
    options.stages = AllStages();
    options.difficulties = {0, 1, 2, 3};
    for (int i = 1; i < argc; ++i)
    {
        const std::string flag = argv[i];
        if (flag == "--tries")
        {
            options.tries = true;
            continue;
        }
        if (i + 1 >= argc)
            Usage(("no value for " + flag).c_str());
        const std::string value = argv[++i];
        if (flag == "--stages")
            options.stages = ParseStages(value);
        else if (flag == "--difficulties")
            options.difficulties = ParseDifficulties(value);
        else if (flag == "--seeds")
        {
            const size_t dash = value.find('-');
            options.firstSeed =
                dash == std::string::npos ? 1 : uint32_t(std::strtoul(value.c_str(), nullptr, 10));
            options.lastSeed = uint32_t(
                std::strtoul(value.c_str() + (dash == std::string::npos ? 0 : dash + 1), nullptr, 10));
            if (options.lastSeed < options.firstSeed)
                Usage("an empty range of seeds");
        }
        else if (flag == "--jobs")
            options.jobs = std::max(1, std::atoi(value.c_str()));
        else if (flag == "--frames")
            options.frames = value;
        else
            Usage(("unknown option " + flag).c_str());
    }
    if (options.jobs == 0)
        options.jobs = std::min(8, ProcessorsAllowed());
    return options;
}

uint32_t TrySeed(const sTry& what)
{
    return what.seed * 2654435761u ^ uint32_t(what.stage.level) * 40503u ^ uint32_t(what.stage.stage) * 977u ^
           uint32_t(what.difficulty) * 131u;
}

sTrialResult PlayTry(cStageTrial& trial, const sTry& what, const sOptions& options)
{
    cGame& game = *g_Game;
    g_CurrentProfile->difficulty = uint8_t(what.difficulty);
    SeedRand(TrySeed(what));
    if (!options.frames.empty())
        trial.KeepFrames(options.frames,
                         what.stage.Name() + "_" + kDifficultyNames[what.difficulty] + "_seed" +
                             std::to_string(what.seed),
                         kFrameEvery);
    sTrialResult result =
        trial.Play(what.stage.level, what.stage.stage, kNewGameLives[what.difficulty], kLongestTry);
    // A stage that does not load ends the program, as the game would.
    if (!game.levelDesc)
    {
        std::fprintf(stderr, "stage %s does not load\n", what.stage.Name().c_str());
        std::_Exit(1);
    }
    return result;
}

// A worker: plays its share of the tries and writes a line for each into `out`.
void Work(const std::vector<sTry>& tries, size_t first, size_t step, int processor, int out,
          const sOptions& options)
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
    {
        // The game's timer pins the main thread to the lowest processor it may use: each worker is given
        // a processor of its own first.
        int index = 0;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
            if (CPU_ISSET(cpu, &allowed) && index++ == processor % CPU_COUNT(&allowed))
            {
                cpu_set_t one;
                CPU_ZERO(&one);
                CPU_SET(cpu, &one);
                sched_setaffinity(0, sizeof one, &one);
                break;
            }
    }
    // Each try in a process of its own, so that nothing of one try (the game's state between stages,
    // the player's) reaches the next: a try replays alike whatever was played before it.
    for (size_t i = first; i < tries.size(); i += step)
    {
        const pid_t pid = fork();
        if (pid == 0)
        {
            cGameWorld world;
            if (!world.IsReady())
            {
                std::fprintf(stderr, "stage_win_measure: no renderer\n");
                std::_Exit(1);
            }
            cStageTrial trial;
            const sTrialResult r = PlayTry(trial, tries[i], options);
            char line[200];
            const int length = std::snprintf(line, sizeof line, "%zu %d %d %.2f %u %.4f %u %u %u\n", i, r.won,
                                             r.lost, r.seconds, r.deaths, double(r.targetShare),
                                             r.tally.cutsStarted, r.tally.escapes, r.tally.evasions);
            std::_Exit(write(out, line, size_t(length)) == length ? 0 : 1);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::exit(1);
    }
}

struct sRow
{
    int tries = 0, won = 0, lost = 0;
    double winSeconds = 0, deaths = 0, lostShare = 0;
};

void PrintTable(const sOptions& options, const std::vector<sOutcome>& outcomes)
{
    std::map<std::pair<int, int>, sRow> rows; // by stage index, difficulty
    std::map<int, sRow> totals;
    std::vector<sStage> stages = options.stages;
    for (const sOutcome& o : outcomes)
    {
        const auto index =
            int(std::find_if(stages.begin(), stages.end(),
                             [&](const sStage& s)
                             { return s.level == o.what.stage.level && s.stage == o.what.stage.stage; }) -
                stages.begin());
        for (sRow* row : {&rows[{index, o.what.difficulty}], &totals[o.what.difficulty]})
        {
            ++row->tries;
            row->deaths += o.result.deaths;
            if (o.result.won)
            {
                ++row->won;
                row->winSeconds += o.result.seconds;
            }
            else
            {
                ++row->lost;
                row->lostShare += o.result.targetShare;
            }
        }
    }
    const auto print = [](const std::string& stage, int difficulty, const sRow& row)
    {
        char won[32], seconds[32], share[32];
        std::snprintf(won, sizeof won, "%d/%d", row.won, row.tries);
        if (row.won)
            std::snprintf(seconds, sizeof seconds, "%.0f", row.winSeconds / row.won);
        else
            std::snprintf(seconds, sizeof seconds, "-");
        if (row.lost)
            std::snprintf(share, sizeof share, "%.0f %%", 100 * row.lostShare / row.lost);
        else
            std::snprintf(share, sizeof share, "-");
        std::printf("| %-7s | %-10s | %7s | %10s | %10.1f | %17s |\n", stage.c_str(),
                    kDifficultyNames[difficulty], won, seconds, row.deaths / row.tries, share);
    };
    std::printf("| stage   | difficulty | won     | win in (s) | lives lost | targets when lost |\n");
    std::printf("|---------|------------|---------|------------|------------|-------------------|\n");
    for (size_t s = 0; s < stages.size(); ++s)
        for (int d : options.difficulties)
            if (rows.count({int(s), d}))
                print(stages[s].Name(), d, rows[{int(s), d}]);
    for (int d : options.difficulties)
        if (totals.count(d))
            print("all", d, totals[d]);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const sOptions options = ParseOptions(argc, argv);
    std::vector<sTry> tries;
    for (const sStage& stage : options.stages)
        for (int difficulty : options.difficulties)
            for (uint32_t seed = options.firstSeed; seed <= options.lastSeed; ++seed)
                tries.push_back({stage, difficulty, seed});
    const int jobs = int(std::min<size_t>(size_t(options.jobs), tries.size()));

    // The workers are forked before anything of the program is made.
    std::vector<int> pipes;
    std::vector<pid_t> workers;
    for (int j = 0; j < jobs; ++j)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return 1;
        const pid_t pid = fork();
        if (pid == 0)
        {
            close(ends[0]);
            Work(tries, size_t(j), size_t(jobs), j, ends[1], options);
            close(ends[1]);
            std::_Exit(0);
        }
        close(ends[1]);
        pipes.push_back(ends[0]);
        workers.push_back(pid);
    }

    std::vector<sOutcome> outcomes;
    std::vector<std::string> pending(pipes.size());
    size_t open = pipes.size();
    while (open > 0)
    {
        std::vector<pollfd> polls;
        for (int fd : pipes)
            polls.push_back({fd, POLLIN, 0});
        if (poll(polls.data(), polls.size(), -1) < 0)
            return 1;
        for (size_t p = 0; p < polls.size(); ++p)
        {
            if (pipes[p] < 0 || !(polls[p].revents & (POLLIN | POLLHUP)))
                continue;
            char buffer[4096];
            const ssize_t got = read(pipes[p], buffer, sizeof buffer);
            if (got <= 0)
            {
                close(pipes[p]);
                pipes[p] = -1;
                --open;
                continue;
            }
            pending[p].append(buffer, size_t(got));
            size_t newline;
            while ((newline = pending[p].find('\n')) != std::string::npos)
            {
                const std::string line = pending[p].substr(0, newline);
                pending[p].erase(0, newline + 1);
                sOutcome o;
                size_t index = 0;
                int won = 0, lost = 0;
                float share = 0;
                std::sscanf(line.c_str(), "%zu %d %d %lf %u %f %u %u %u", &index, &won, &lost,
                            &o.result.seconds, &o.result.deaths, &share, &o.result.tally.cutsStarted,
                            &o.result.tally.escapes, &o.result.tally.evasions);
                o.what = tries[index];
                o.result.won = won;
                o.result.lost = lost;
                o.result.targetShare = share;
                outcomes.push_back(o);
                if (options.tries)
                    std::printf("%-7s %-10s seed %3u: %s after %5.0f s, %u lives lost, %3.0f %% of the "
                                "targets; %u cuts, "
                                "%u escapes, %u steps aside\n",
                                o.what.stage.Name().c_str(), kDifficultyNames[o.what.difficulty], o.what.seed,
                                won    ? "won "
                                : lost ? "lost"
                                       : "out of time",
                                o.result.seconds, o.result.deaths, 100 * double(share),
                                o.result.tally.cutsStarted, o.result.tally.escapes, o.result.tally.evasions);
                std::fprintf(stderr, "\r%zu/%zu tries", outcomes.size(), tries.size());
            }
        }
    }
    std::fprintf(stderr, "\n");
    int failed = 0;
    for (pid_t pid : workers)
    {
        int status = 0;
        waitpid(pid, &status, 0);
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    if (failed)
    {
        std::fprintf(stderr, "stage_win_measure: %d worker(s) failed\n", failed);
        return 1;
    }
    PrintTable(options, outcomes);
    return 0;
}
