// The natives that tarnwick.pocketdeck.BTLEPlugin calls to report to the app, exported from
// libpocketdeck.so under the names Java looks for.
//
// Thread: the Java side's; each one hands its report to the one delegate on that thread.
// Failure: a zero handle, a null array or string, or no delegate makes a call do nothing.
#pragma once

#include <jni.h>

extern "C" {
// Status 0 connect failed, 2 search done, 9 disconnected, 10 device ready, 11 not ready.
JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeStatusCallback(JNIEnv* env,
                                                                                jclass cls,
                                                                                jlong handle,
                                                                                jint status);
// One notification frame.
JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeNotifyCallback(JNIEnv* env,
                                                                                jclass cls,
                                                                                jlong handle,
                                                                                jbyteArray frame);
// One peripheral found by the running search.
JNIEXPORT void JNICALL Java_tarnwick_pocketdeck_BTLEPlugin_nativeSetPeripheralList(JNIEnv* env,
                                                                                   jclass cls,
                                                                                   jstring key);
}
