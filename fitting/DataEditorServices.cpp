/*
 * Defines the one hook set shared by both data editors.
 */
#include "fitting/DataEditorServices.h"

DataEditorServices DataEditorHooks;
