#pragma once

#include <QImage>

// Blurs a premultiplied ARGB image in place, close to a Gaussian of the given blur radius
// (three box passes each way).
void blurImage(QImage& image, double blurRadius);

// The Gaussian sigma of a shadow's blur radius, as shadows are specified.
double blurSigma(double blurRadius);
