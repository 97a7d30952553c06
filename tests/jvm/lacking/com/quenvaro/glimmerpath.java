package com.quenvaro;

import com.lumesca.jvmtest.HostCalls;

/** A host whose main class has no displayInterstitial: the library's call must do nothing. */
public class glimmerpath {
    private static final glimmerpath instance = new glimmerpath();

    public static void requestReview() {
        HostCalls.record("glimmerpath.requestReview()");
    }

    public static glimmerpath getInstance() {
        HostCalls.record("glimmerpath.getInstance()");
        return instance;
    }
}
