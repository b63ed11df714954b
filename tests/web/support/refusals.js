// Ways for the browser's storage to refuse a document whose key ends with `window.refused`, each
// an init script, with the name of the error that the refusal gives.
export const refusals = {
    'the storage is full': {
        error: 'QuotaExceededError',
        script: `
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function (value, key) {
                if (window.refused && String(key).endsWith(window.refused)) {
                    throw new DOMException('the quota is used up', 'QuotaExceededError');
                }
                return put.call(this, value, key);
            };`,
    },
    'the transaction is aborted': {
        error: 'AbortError',
        script: `
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function (value, key) {
                const request = put.call(this, value, key);
                if (window.refused && String(key).endsWith(window.refused)) this.transaction.abort();
                return request;
            };`,
    },
};
