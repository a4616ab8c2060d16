"""The installed Python package, imported as a user imports it, drives the null driver."""
import qelbind

if not qelbind.QelStart(qelbind.QEL_EDT_NULL, 64, 64, 32, 0, 0, 0, 0):
    raise SystemExit("QelStart failed")
qelbind.QelBeginScene(0, 0, 0)
qelbind.QelEndScene()
qelbind.QelStop()
print("installed qelbind works")
