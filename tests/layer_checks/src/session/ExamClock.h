// A header of the session.
#pragma once
