#pragma once

#include <algorithm>
#include <vector>

namespace nivaro {

/// One round of a bot's search for when to tap in a game where a tap kicks the ball up: every course goes on both
/// untapped and tapped (a tap sets its `rise` to `kick`) for `frames` frames, each frame asked of `flies(course,
/// frame)` with the frames counted from 1; a course that `flies` refuses is dropped. Courses that `alike` finds the
/// same share their future, so only the first of them in the order `before` stays. On the first round each course
/// notes whether it began with a tap (`tapsFirst`), which is the move that the bot makes.
template <class Course, class Flies, class Alike, class Before>
std::vector<Course> nextTapCourses(const std::vector<Course>& courses, bool isFirstRound, float kick, int frames,
                                   Flies&& flies, Alike&& alike, Before&& before) {
    std::vector<Course> next;
    for (const Course& from : courses)
        for (const bool taps : {false, true}) {
            Course course = from;
            if (taps)
                course.rise = kick;
            if (isFirstRound)
                course.tapsFirst = taps;
            bool alive = true;
            for (int frame = 1; frame <= frames && alive; ++frame)
                alive = flies(course, frame);
            if (alive)
                next.push_back(course);
        }
    std::ranges::sort(next, before);
    next.erase(std::unique(next.begin(), next.end(),
                           [&](const Course& one, const Course& other) { return alike(one) == alike(other); }),
               next.end());
    return next;
}

} // namespace nivaro
