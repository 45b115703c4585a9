#pragma once

#include <QImage>

// Blurs an 8-bit alpha mask in place with a Gaussian of `sigma` pixels, approximated by three
// box blurs in each direction. Pixels beyond the edges count as transparent.
void blurAlphaMask(QImage& mask, double sigma);

// The same with a Gaussian of its own width along each axis.
void blurAlphaMask(QImage& mask, double sigmaX, double sigmaY);
