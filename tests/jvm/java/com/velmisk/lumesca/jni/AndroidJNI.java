package com.velmisk.lumesca.jni;

import com.lumesca.jvmtest.HostCalls;

/** The host's bridge class: the share call the library makes, and the library's callbacks. */
public class AndroidJNI {
    public static void SaveImageAndroidJNI(String fileName) {
        HostCalls.record("AndroidJNI.SaveImageAndroidJNI(" + fileName + ")");
    }

    public native void isAdColonyAdAvailable();

    public native void AdColonyVideoShown();

    public native void ScaleMyView();

    public native void saveShareCallback();
}
