/*
 * Builds, multiplies and applies 4×4 matrices for row vectors, with two vector length helpers.
 * Each builder fills in only the elements that differ from a zeroed matrix or the identity. Chains
 * are joined by MatrixMultiply and end in TransformPoint.
 */
#include "platform/math.h"

#include <cmath>

float Vec2Length(const sVector2& v)
{
    return std::sqrt(Vec2Dot(v, v));
}

sVector2 Vec2Normalize(const sVector2& v)
{
    const float length = Vec2Length(v);
    // Keeps the division from giving NaN; (3, 4) has length 5 and gives (0.6, 0.8).
    if (length == 0)
        return {0, 0};
    return {v.x / length, v.y / length};
}

sMatrix MatrixIdentity()
{
    return MatrixScaling(1, 1, 1);
}

sMatrix MatrixScaling(float x, float y, float z)
{
    sMatrix r;
    r.m[0][0] = x;
    r.m[1][1] = y;
    r.m[2][2] = z;
    r.m[3][3] = 1;
    return r;
}

sMatrix MatrixRotationZ(float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    sMatrix r = MatrixIdentity();
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    return r;
}

sMatrix MatrixTranslation(float x, float y, float z)
{
    sMatrix r = MatrixIdentity();
    r.m[3][0] = x;
    r.m[3][1] = y;
    r.m[3][2] = z;
    return r;
}

// Scaling by 2 times translation by 10 takes x = 3 to 16; the other order gives 26.
sMatrix MatrixMultiply(const sMatrix& a, const sMatrix& b)
{
    sMatrix r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
        {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row][k] * b.m[k][col];
            r.m[row][col] = sum;
        }
    return r;
}

sMatrix MatrixOrthoOffCenterLH(float left, float right, float bottom, float top, float zNear, float zFar)
{
    sMatrix r;
    r.m[0][0] = 2 / (right - left);
    r.m[1][1] = 2 / (top - bottom);
    r.m[2][2] = 1 / (zFar - zNear);
    // With left 0 and right 800 the scale is 0.0025 and this offset is -1, so 800 lands on 1.
    // Equal edges would divide by zero.
    r.m[3][0] = (left + right) / (left - right);
    r.m[3][1] = (top + bottom) / (bottom - top);
    r.m[3][2] = zNear / (zNear - zFar);
    r.m[3][3] = 1;
    return r;
}

sVector3 TransformPoint(const sVector3& p, const sMatrix& m)
{
    return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
            p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
            p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}
