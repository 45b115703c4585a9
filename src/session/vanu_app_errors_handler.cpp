/*
 * Stores a fixed timeout message as the error and tells listeners through changed().
 */
#include "session/vanu_app_errors_handler.h"

void VanuAppErrorsHandler::onError() {
    error_ = QStringLiteral("Error connecting to a Vanu service in a timely manner.");
    emit changed();
}
