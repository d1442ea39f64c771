// Points and rectangles in double precision. Any thread.
#pragma once

// Holds points and rectangles as plain coordinates and scales rectangles about a point.
struct DPoint {
    double x = 0;
    double y = 0;

    bool operator==(const DPoint&) const = default;
};

struct DRect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    // Negative when x2 lies left of x1.
    double Width() const { return x2 - x1; }
    double Height() const { return y2 - y1; }

    void Scale(double factor) { ScaleAbout({}, factor); }
    void ScaleAbout(const DPoint& origin, double factor)
    {
        // With factor 2 about 1, an edge at 4 moves to 1 + 3 * 2 = 7.
        const auto scale = [factor](double value, double about) { return about + (value - about) * factor; };
        *this = {scale(x1, origin.x), scale(y1, origin.y), scale(x2, origin.x), scale(y2, origin.y)};
    }

    bool operator==(const DRect&) const = default;
};
