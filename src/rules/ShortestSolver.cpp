/*
 * Run seeds the table with both origins, then lets Expand add whole layers until a meeting, a
 * limit or an empty layer ends the search, or a full table hands over to Dive. Both phases record
 * their meeting through NoteMeeting, and MeetingPath turns it into moves using the stored depths.
 * Throughout, the two completed depths added together are a length already ruled out, which is
 * where the lower bounds come from. Solved replays the answer before it is returned.
 */
#include "ShortestSolver.h"

#include "PathTracer.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

// The parameters are doubles so that counts and depths convert at the call; each placeholder in
// the format must therefore be a floating-point one. Lines over 199 characters are cut.
std::string Describe(const char* format, double a, double b = 0, double c = 0, double d = 0) {
    char line[200];
    std::snprintf(line, sizeof line, format, a, b, c, d);
    return line;
}

} // namespace

ShortestSolver::ShortestSolver(const Layout& start, const Layout& goal, const SolveLimits& limits)
    : m_start(start), m_goal(goal), m_limits(limits), m_codec(start, goal),
      m_table(m_codec.KeyWords(), limits.bytes), m_toStart(m_codec, m_codec.Pack(start)),
      m_toGoal(m_codec, m_codec.Pack(goal)) {
    // One wheel has at most one new neighbour per move, so the move count is the first growth
    // estimate.
    m_growth[0] = m_growth[1] = static_cast<double>(m_codec.Moves().size());
}

SolveResult ShortestSolver::Run() {
    m_began = std::chrono::steady_clock::now();
    if (!m_codec.Fits())
        return Finish(SolveResult::Unsupported, 0);
    if (!m_codec.SameColours())
        return Finish(SolveResult::Unsolvable, 0);
    // Has to be settled before the loop: a meeting is noted only when a wheel is newly reached, so
    // an origin shared by both sides would go unnoticed and a longer way round would be found.
    if (m_start == m_goal)
        return Solved({});
    std::uint64_t key[WheelCodec::kMaxKeyWords];
    m_codec.ToKey(m_codec.Pack(m_start), key);
    m_table.Mark(key, StateTable::FromStart, 0);
    m_codec.ToKey(m_codec.Pack(m_goal), key);
    m_table.Mark(key, StateTable::FromGoal, 0);
    for (;;) {
        // With 3 layers complete on one side and 2 on the other, lengths up to 5 are ruled out; a
        // maxLength of 5 ends here with a lower bound of 6.
        if (Completed() >= m_limits.maxLength)
            return Finish(SolveResult::NoneWithin, Completed() + 1);
        const Side side =
            m_frontier[0] <= m_frontier[1] ? StateTable::FromStart : StateTable::FromGoal;
        const Layer layer = Expand(side);
        // A meeting in a layer cut short is a shortest one too: every
        // meeting is at most one move longer than the complete layers.
        if (m_meetLength >= 0)
            return Solved(MeetingPath());
        if (layer == Layer::OutOfTime)
            return Finish(SolveResult::OutOfTime, Completed() + 1);
        if (layer == Layer::Full) {
            m_tableFull = true;
            return Dive();
        }
        // This side has reached every wheel it can without touching the other, so no number of
        // moves joins them.
        if (m_frontier[side] == 0)
            return Finish(SolveResult::Unsolvable, Completed() + 1);
    }
}

ShortestSolver::Layer ShortestSolver::Expand(Side side) {
    // The tags cannot record a greater depth, so this is handled like a full table and the dive
    // takes over.
    if (m_depth[side] + 1 > StateTable::kMaxDepth)
        return Layer::Full;
    // A layer that will not fit is not begun: the dive does its work
    // without storing it.
    const double expected = static_cast<double>(m_frontier[side]) * m_growth[side];
    const std::size_t wheels = m_table.Size() + static_cast<std::size_t>(expected);
    if (!m_table.CanHold(wheels)) {
        Report(Describe("memory limit: the next layer (about %.0f wheels) would not fit in "
                        "%.2f GiB",
                        expected, static_cast<double>(m_limits.bytes) / double(1 << 30)));
        return Layer::Full;
    }
    // Growing happens here and between walks, not during one: Mark refuses a wheel instead of
    // moving the entries being walked.
    m_table.Reserve(wheels);
    std::size_t added = 0;
    for (;;) {
        // On a repeated walk the wheels already added show this side's depth and are passed over,
        // so `added` counts each of them once.
        const Layer layer = WalkLayer(side, added);
        if (layer != Layer::Full)
            break;
        // Walked into the load limit: grow and walk the layer again (what
        // was added stays added).
        const std::size_t capacity = m_table.Capacity();
        m_table.Reserve(m_table.Size() * 2);
        // Reserve may grow by less than asked and still help; only an unchanged capacity means
        // that no memory is left. The partial layer stays in the table, but the depth and frontier
        // still describe the last complete one.
        if (m_table.Capacity() == capacity) {
            Report(Describe("memory limit reached: %.0f wheels in %.2f GiB",
                            static_cast<double>(m_table.Size()),
                            static_cast<double>(m_table.Bytes()) / double(1 << 30)));
            return Layer::Full;
        }
    }
    // The clock is steady, so a walk that stopped for time is caught here too, before its partial
    // layer could be counted as complete.
    if (TimeUp())
        return Layer::OutOfTime;
    // Needs the old frontier, so it comes before the update. The divisor is not zero, as Run stops
    // at an empty layer.
    m_growth[side] = static_cast<double>(added) / static_cast<double>(m_frontier[side]);
    m_frontier[side] = added;
    ++m_depth[side];
    Report(Describe(side == StateTable::FromStart
                        ? "from the start: depth %.0f, %.0f wheels (%.0f in all, %.1f s)"
                        : "from the goal: depth %.0f, %.0f wheels (%.0f in all, %.1f s)",
                    m_depth[side], added, m_table.Size(), Elapsed()));
    return Layer::Done;
}

ShortestSolver::Layer ShortestSolver::WalkLayer(Side side, std::size_t& added) {
    const int depth = m_depth[side];
    const Side other = Other(side);
    Layer result = Layer::Done;
    m_table.ForEachAt(side, depth, [&](const std::uint64_t* key) {
        PackedWheel wheel;
        m_codec.FromKey(key, wheel);
        std::uint64_t next[WheelCodec::kMaxKeyWords];
        for (const WheelMove& move : m_codec.Moves()) {
            PackedWheel moved = wheel;
            m_codec.Apply(move, moved);
            m_codec.ToKey(moved, next);
            // Mark returns the tags from before the call, which tell a new wheel from a known one.
            // The no-room value must be tested first, as it is not a set of depths.
            const std::uint32_t before = m_table.Mark(next, side, depth + 1);
            if (before == StateTable::kNoRoom) {
                result = Layer::Full;
                return false;
            }
            if (StateTable::Depth(before, side) >= 0)
                continue;
            ++added;
            // The two distances add up: a wheel new at depth 4 here and known at depth 3 from the
            // other side gives 7 moves.
            if (StateTable::Depth(before, other) >= 0)
                NoteMeeting(moved, depth + 1 + StateTable::Depth(before, other));
        }
        // The clock is read once per wheel expanded, not once per move.
        if (TimeUp()) {
            result = Layer::OutOfTime;
            return false;
        }
        return true;
    });
    return result;
}

void ShortestSolver::NoteMeeting(const PackedWheel& wheel, int length) {
    // On a tie the first meeting stays.
    if (m_meetLength >= 0 && m_meetLength <= length)
        return;
    m_meetLength = length;
    m_meet = wheel;
}

SolveResult ShortestSolver::Dive() {
    // The same choice as in Run. The frontiers have not changed since the layer that failed, so
    // the diver is the side that may hold a partial next layer.
    m_diver = m_frontier[0] <= m_frontier[1] ? StateTable::FromStart : StateTable::FromGoal;
    Report(Describe(m_diver == StateTable::FromStart
                        ? "diving from the start's %.0f wheels at depth %.0f"
                        : "diving from the goal's %.0f wheels at depth %.0f",
                    static_cast<double>(m_frontier[m_diver]), m_depth[m_diver]));
    // At the top of each round, every length below Completed() + m_reach has been ruled out.
    for (m_reach = 1;;) {
        if (Completed() + m_reach > m_limits.maxLength)
            return Finish(SolveResult::NoneWithin, Completed() + m_reach);
        m_leastExcess = kNoExcess;
        if (DiveRound())
            return Solved(MeetingPath());
        if (m_stopped)
            return Finish(SolveResult::OutOfTime, Completed() + m_reach);
        // Every branch was cut where its bound passed the round's allowance
        // by at least the least excess: the next rounds, up to that many
        // moves longer, cut the same branches and find nothing either.
        const int skip = m_leastExcess == kNoExcess ? 1 : m_leastExcess;
        // With 14 moves complete, a reach of 3 and a least excess of 2, lengths 17 and 18 are both
        // ruled out and the next reach is 5.
        const double shortest = Completed() + m_reach, longest = shortest + skip - 1;
        const double tried = static_cast<double>(m_nodes);
        Report(skip > 1 ? Describe("no solution of %.0f to %.0f moves (%.0f moves tried, %.1f s)",
                                   shortest, longest, tried, Elapsed())
                        : Describe("no solution of %.0f moves (%.0f moves tried, %.1f s)", shortest,
                                   tried, Elapsed()));
        m_reach += skip;
    }
}

bool ShortestSolver::DiveRound() {
    m_table.ForEachAt(m_diver, m_depth[m_diver], [&](const std::uint64_t* key) {
        // Kept as a member because MeetingPath has to join the dive to the stored path of the
        // wheel it began from.
        m_codec.FromKey(key, m_diveFrom);
        m_dive.clear();
        const LowerBound& bound = m_diver == StateTable::FromStart ? m_toGoal : m_toStart;
        return !DiveFrom(m_diveFrom, 0, nullptr, bound.SlidesNeeded(m_diveFrom),
                         bound.TurnsNeeded(m_diveFrom)) &&
               !m_stopped;
    });
    return m_meetLength >= 0;
}

// On true, m_dive holds the moves from m_diveFrom to the meeting; on false it is back as it was on
// entry. The recursion goes at most m_reach moves deep.
bool ShortestSolver::DiveFrom(const PackedWheel& wheel, int made, const WheelMove* last, int slides,
                              int turns) {
    const Side other = Other(m_diver);
    const LowerBound& bound = m_diver == StateTable::FromStart ? m_toGoal : m_toStart;
    const int mine = m_depth[m_diver] + made + 1; // moves from the diver's origin
    const int left = m_reach - made - 1;
    std::uint64_t key[WheelCodec::kMaxKeyWords];
    for (const WheelMove& move : m_codec.Moves()) {
        if (last != nullptr && !move.MayFollow(*last))
            continue;
        // Reads the clock once in 65536 moves. The flag then unwinds every level, and Dive uses it
        // to tell running out of time from a round that found nothing.
        if ((++m_nodes & 0xffff) == 0 && TimeUp())
            m_stopped = true;
        if (m_stopped)
            return false;
        PackedWheel next = wheel;
        m_codec.Apply(move, next);
        // A move that leaves the wheel looking the same would only use up a move.
        if (m_codec.Same(next, wheel))
            continue;
        // A turn keeps the slides' part of the bound, a slide the turns'.
        const bool turn = move.kind == WheelMove::Ring;
        const int nextSlides = turn ? slides : bound.SlidesNeeded(next);
        const int nextTurns = turn ? bound.TurnsNeeded(next) : turns;
        // The wheel must come within the other side's stored depth in the moves left. With a bound
        // of 9, 2 moves left and a stored depth of 5, the excess is 2, so the branch stays cut
        // until the reach grows by 2.
        const int excess = bound.Sum(next, nextSlides, nextTurns) - left - m_depth[other];
        if (excess > 0) {
            m_leastExcess = std::min(m_leastExcess, excess);
            continue;
        }
        m_codec.ToKey(next, key);
        const std::uint32_t tags = m_table.Find(key);
        const int sooner = StateTable::Depth(tags, m_diver);
        // A solution through this wheel would be shorter than this round's length and is already
        // ruled out. An equal depth must go on: wheels of the diver's partial layer carry exactly
        // that depth at the first move, and no dive starts from them.
        if (sooner >= 0 && sooner < mine)
            continue;
        const int rest = StateTable::Depth(tags, other);
        if (rest >= 0 && mine + rest <= Completed() + m_reach) {
            m_dive.push_back(move);
            NoteMeeting(next, mine + rest);
            return true;
        }
        if (left == 0) {
            m_leastExcess = 1; // a deeper round goes on from here
            continue;
        }
        m_dive.push_back(move);
        if (DiveFrom(next, made + 1, &move, nextSlides, nextTurns))
            return true;
        m_dive.pop_back();
    }
    return false;
}

std::vector<WheelMove> ShortestSolver::MeetingPath() const {
    const PathTracer tracer(m_codec, m_table);
    // A meeting found by diving has at least one move in m_dive, so an empty one means that the
    // layers met and the table holds both halves.
    if (m_dive.empty()) {
        std::vector<WheelMove> moves = tracer.FromStart(m_meet);
        const std::vector<WheelMove> rest = tracer.ToGoal(m_meet);
        moves.insert(moves.end(), rest.begin(), rest.end());
        return moves;
    }
    if (m_diver == StateTable::FromStart) {
        std::vector<WheelMove> moves = tracer.FromStart(m_diveFrom);
        const std::vector<WheelMove> rest = tracer.ToGoal(m_meet);
        moves.insert(moves.end(), m_dive.begin(), m_dive.end());
        moves.insert(moves.end(), rest.begin(), rest.end());
        return moves;
    }
    // Dived from the goal's side: the dive is walked back, undone.
    std::vector<WheelMove> moves = tracer.FromStart(m_meet);
    // If the dive played a and then b from the goal's side, the way back is b's inverse, then a's
    // inverse.
    for (auto it = m_dive.rbegin(); it != m_dive.rend(); ++it)
        moves.push_back(it->Inverse(m_codec.Rings(), m_codec.Segments()));
    const std::vector<WheelMove> rest = tracer.ToGoal(m_diveFrom);
    moves.insert(moves.end(), rest.begin(), rest.end());
    return moves;
}

SolveResult ShortestSolver::Finish(SolveResult::Outcome outcome, int lowerBound) const {
    SolveResult result;
    result.outcome = outcome;
    result.lowerBound = lowerBound;
    result.tableFull = m_tableFull;
    result.seconds = Elapsed();
    return result;
}

SolveResult ShortestSolver::Solved(const std::vector<WheelMove>& moves) const {
    // Replays the moves on the plain layout rather than the packed wheel, so a mistake in packing
    // or tracing throws instead of giving a wrong answer.
    Layout check = m_start;
    for (const WheelMove& move : moves)
        move.ApplyTo(check);
    if (check != m_goal)
        throw std::logic_error("the solution found does not reach the goal");
    // The length found doubles as the lower bound, as the solution is a shortest one.
    SolveResult result = Finish(SolveResult::Solved, static_cast<int>(moves.size()));
    result.moves = moves;
    return result;
}

double ShortestSolver::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_began).count();
}

bool ShortestSolver::TimeUp() const {
    return m_limits.seconds > 0.0 && Elapsed() > m_limits.seconds;
}

void ShortestSolver::Report(const std::string& line) const {
    // Calling an empty std::function would throw.
    if (m_limits.progress)
        m_limits.progress(line);
}
