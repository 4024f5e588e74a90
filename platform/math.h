// Vectors, matrices and colours for drawing, with the conventions the drawing code was written for.
//
// Matrices act on row vectors (v' = v × M), so a product A × B applies A first, then B. Element mRC is
// row R, column C, counted from 1; a translation sits in the fourth row (m41, m42, m43). Every function
// computes in 32-bit float, in the order written, so results are the same on every build.
#pragma once

#include <cstdint>

struct sVector2
{
    float x = 0;
    float y = 0;

    sVector2& operator+=(const sVector2& o) { x += o.x; y += o.y; return *this; }
    sVector2& operator-=(const sVector2& o) { x -= o.x; y -= o.y; return *this; }
    sVector2& operator*=(float s) { x *= s; y *= s; return *this; }
};

inline sVector2 operator+(sVector2 a, const sVector2& b) { return a += b; }
inline sVector2 operator-(sVector2 a, const sVector2& b) { return a -= b; }
inline sVector2 operator-(const sVector2& a) { return {-a.x, -a.y}; }
inline sVector2 operator*(sVector2 a, float s) { return a *= s; }
inline sVector2 operator*(float s, sVector2 a) { return a *= s; }
inline bool operator==(const sVector2& a, const sVector2& b) { return a.x == b.x && a.y == b.y; }

// Plain helpers. They are not the game's geometry: captures, movement and collisions go through
// framework/geometry (NormalizeClamped, SameDirection, PointOnSegment and the rest), whose thresholds
// and clamps they rest on. Vec2Normalize in particular is not NormalizeClamped: it neither clamps
// the components nor takes a vector of a tiny length as zero.
inline float Vec2Dot(const sVector2& a, const sVector2& b) { return a.x * b.x + a.y * b.y; }
float Vec2Length(const sVector2& v);
// The unit vector along v; the zero vector for a vector of no length.
sVector2 Vec2Normalize(const sVector2& v);

struct sVector3
{
    float x = 0;
    float y = 0;
    float z = 0;
};

struct sMatrix
{
    // m[row][column], rows and columns counted from 0 here (m[3][0] is m41).
    float m[4][4] = {};
};

// A colour as four floats, each 0 to 1.
struct sColour
{
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
};

sMatrix MatrixIdentity();
sMatrix MatrixScaling(float x, float y, float z);
// Turns by `radians` about the z axis; with y pointing down the screen a positive angle turns clockwise.
sMatrix MatrixRotationZ(float radians);
sMatrix MatrixTranslation(float x, float y, float z);
// a × b: a applied first.
sMatrix MatrixMultiply(const sMatrix& a, const sMatrix& b);
// Left-handed off-centre orthographic projection: x from left..right to -1..1, y from bottom..top to
// -1..1 and z from zNear..zFar to 0..1.
sMatrix MatrixOrthoOffCenterLH(float left, float right, float bottom, float top, float zNear, float zFar);
// The point (x, y, z, 1) × m, without the perspective divide (w is dropped).
sVector3 TransformPoint(const sVector3& p, const sMatrix& m);
