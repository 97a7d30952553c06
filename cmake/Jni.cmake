# <jni.h>, for the few files that speak JNI: the Java bridge (engine/platform), the library's
# exported entries (app/JniEntry.cpp) and their tests. The library never links libjvm (on the
# phone a VM loads it; off the phone it runs without one), so a header is all the build needs,
# and it takes the one the phone's NDK ships, packaged by Debian as android-libnativehelper-dev.
# A JDK is needed only where the JVM test is built (tests/jvm). On Android the sysroot has it.
if(NOT ANDROID)
  find_file(LUMESCA_JNI_HEADER android/nativehelper/jni.h
    DOC "jni.h from android-libnativehelper-dev"
    REQUIRED)
  get_filename_component(LUMESCA_JNI_INCLUDE_DIR "${LUMESCA_JNI_HEADER}" DIRECTORY)
endif()
