// The page's behaviours that differ between engines, in WebKitGTK, the engine of Safari.
import { engineSuite } from './suite.mjs';

engineSuite('webkit');
