/*
 * Wraps a QAccelerometer that is created anew on each start and dropped on stop; readings reach
 * the listener as x, y, z in Combined mode.
 */
#include "controls/services/sensor_accelerometer_source.h"

#include <QAccelerometer>

#include "base/debug_print.h"

SensorAccelerometerSource::SensorAccelerometerSource() = default;

SensorAccelerometerSource::~SensorAccelerometerSource() {
    stop();
}

bool SensorAccelerometerSource::available() {
    return !QSensor::sensorsForType(QAccelerometer::sensorType).isEmpty();
}

void SensorAccelerometerSource::start(Listener listener) {
    stop();
    listener_ = std::move(listener);
    // Without a sensor the listener is stored, but no reading ever reaches it.
    if (!available()) {
        debugPrint(QStringLiteral("Accelerometer: none on this machine"));
        return;
    }
    sensor_ = std::make_unique<QAccelerometer>();
    // A shake is the whole movement, gravity included.
    sensor_->setAccelerationMode(QAccelerometer::Combined);
    // The sensor is the connection's context, so the connection ends when sensor_ is reset.
    QObject::connect(sensor_.get(), &QSensor::readingChanged, sensor_.get(), [this] {
        const QAccelerometerReading* reading = sensor_->reading();
        if (reading && listener_) {
            listener_({reading->x(), reading->y(), reading->z()});
        }
    });
    if (!sensor_->start()) {
        debugPrint(QStringLiteral("Accelerometer: could not start"));
        // After a failed start the listener stays set, but no readings follow.
        sensor_.reset();
    }
}

void SensorAccelerometerSource::stop() {
    if (sensor_) {
        sensor_->stop();
        sensor_.reset();
    }
    listener_ = nullptr;
}
